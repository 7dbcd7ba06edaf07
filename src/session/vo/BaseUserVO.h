#pragma once

#include "base/consts/AppConsts.h"
#include "base/reflections/Ecma.h"
#include "base/reflections/EnumVO.h"
#include "base/storage/UserSettingsVO.h"
#include "session/vo/InitOptionsVO.h"
#include "session/vo/LanguageVO.h"
#include "session/vo/MaterialVO.h"
#include "session/vo/ViewVO.h"

#include <QImage>

#include <memory>
#include <optional>

struct SettingsVO;

/// The person who is logged in, or for whom the training module is launched. Always held by `std::shared_ptr`.
class BaseUserVO : public ViewVO
{
    Q_OBJECT

public:
    /// An empty user of the class that the record's "roleType" names. Throws `MappingError` for any other role.
    static std::shared_ptr<BaseUserVO> getItemType(const Value &raw);

    /// A copy of the same class, with the same product.
    virtual std::shared_ptr<BaseUserVO> clone() const = 0;
    virtual int roleType() const = 0;
    /// The gateway path of the calls that carry this user's token.
    virtual QString gatewayType() const = 0;

    /// Takes over what the server keeps about the user.
    virtual void applySettings(const SettingsVO &settings);
    /// Forgets who the user is; the token, the language code and the permissions stay.
    void reset() override;

    const std::optional<LanguageVO> &language() const { return m_language; }
    /// A language also sets `langCode`; none leaves it.
    void setLanguage(const std::optional<LanguageVO> &language);

    /// The edition; none until a program version has been given.
    std::optional<EnumVO> product() const;
    void setProgramVersion(double programVersion);

    /// The user's own icon; null for the default one.
    const QImage &image() const { return m_image; }
    void setImage(const QImage &image);

    const Properties &properties() const override;
    QString toString() const override;

    QString name;
    QString userName;
    int timeZoneId = 0;
    QString token;
    /// A coach's organisation, or a trainee's coach.
    QString parentOrgName;
    QString sex;
    QString age;
    int questionnaireStatus = 0;
    double roleId = Ecma::NaN;
    QString email;
    /// Empty for a user who has never chosen a language.
    QString langCode = AppConsts::DEFAULT_LANGUAGE_CODE;
    std::optional<InitOptionsVO> initOptions;
    QList<MaterialVO> pavletMaterialItems;
    /// The account's setting codes. No list is not the same as an empty one.
    std::optional<QStringList> pavletSettings;
    int templateId = 0;
    /// None until they have been loaded from the device, after login.
    std::optional<UserSettingsVO> userSettings;

signals:
    void languageChanged();
    void imageChanged();

private:
    std::optional<LanguageVO> m_language;
    double m_programVersion = Ecma::NaN;
    QImage m_image;
};

/// A user who follows the trainings of others.
class CoachUserVO final : public BaseUserVO
{
    Q_OBJECT

public:
    std::shared_ptr<BaseUserVO> clone() const override;
    int roleType() const override;
    QString gatewayType() const override;
};

/// A user who trains.
class TraineeUserVO final : public BaseUserVO
{
    Q_OBJECT

public:
    std::shared_ptr<BaseUserVO> clone() const override;
    int roleType() const override;
    QString gatewayType() const override;
    void applySettings(const SettingsVO &settings) override;

    const Properties &properties() const override;

    QDateTime birthDate;
    Value trainingProgress;
};
