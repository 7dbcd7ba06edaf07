#pragma once

#include "base/reflections/BaseVO.h"
#include "features/questionnaire/vo/BaseQuestionVO.h"
#include "features/resources/vo/CuePointVO.h"
#include "features/resources/vo/ResourceConsts.h"

#include <QObject>
#include <QtQmlIntegration>

#include <memory>

/// One resource of a track. The server's `resourceType` chooses the class; a record of another kind fails the reply.
class BaseResourceVO : public QObject, public BaseVO, public std::enable_shared_from_this<BaseResourceVO>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made from the server's tracks")

    Q_PROPERTY(int resourceId MEMBER resourceId CONSTANT)
    Q_PROPERTY(QString resourceType MEMBER resourceType CONSTANT)
    Q_PROPERTY(QString resourceStatus READ resourceStatus NOTIFY statusChange)
    Q_PROPERTY(QString iconImageUrl MEMBER iconImageUrl CONSTANT)
    Q_PROPERTY(QString iconHeader MEMBER iconHeader CONSTANT)
    Q_PROPERTY(QString iconBody MEMBER iconBody CONSTANT)
    Q_PROPERTY(QString enableState READ enableState NOTIFY enableStateChanged)
    Q_PROPERTY(bool isLocked READ isLocked NOTIFY statusChange)

public:
    static std::shared_ptr<BaseResourceVO> getItemType(const Value &raw);

    int resourceId = 0;
    QString resourceType;
    QString iconImageUrl;
    QString iconHeader;
    QString iconBody;
    QString trackName;

    const QString &resourceStatus() const { return m_resourceStatus; }
    /// Announces `statusChange` every time, as a refresh does for every resource.
    void setResourceStatus(const QString &status);
    bool isLocked() const { return m_resourceStatus == ItemStatus::LOCKED; }

    const QString &enableState() const { return m_enableState; }
    void setEnableState(const QString &state);

    const Properties &properties() const override;
    QString toString() const override;

signals:
    void statusChange(const QString &status);
    void enableStateChanged();

protected:
    BaseResourceVO() = default;

private:
    QString m_resourceStatus;
    QString m_enableState = EnableState::ENABLED;
};

using ResourceList = QList<std::shared_ptr<BaseResourceVO>>;

class VideoResourceVO : public BaseResourceVO
{
    Q_OBJECT

public:
    VideoResourceVO() = default;

    QString videoUrl;
    QList<CuePointVO> cuePoints;
    /// Milliseconds: where the server last had the video start.
    double startTime = 0;

    /// Unchecks every cue point.
    void reset();

    const Properties &properties() const override;
};

/// A quiz.
class QuestionnaireResourceVO : public BaseResourceVO
{
    Q_OBJECT

public:
    QuestionnaireResourceVO() = default;

    QuestionList questionnaire;

    const Properties &properties() const override;
};

/// An interactive module that the module dialog loads from `swfUrl`.
class ModuleResourceVO : public BaseResourceVO
{
    Q_OBJECT

public:
    ModuleResourceVO() = default;

    QString swfUrl;

    const Properties &properties() const override;
};

/// Material that the server e-mails; the app never fetches `downloadUrl` itself.
class DownloadResourceVO : public BaseResourceVO
{
    Q_OBJECT

public:
    DownloadResourceVO() = default;

    QString downloadUrl;

    const Properties &properties() const override;
};

/// A start of the training module with a login of its own.
class TrainingResourceVO : public BaseResourceVO
{
    Q_OBJECT

public:
    TrainingResourceVO() = default;

    QString trainingUsername;
    QString trainingPassword;
    double trainingProductId = 0;

    const Properties &properties() const override;
};
