#pragma once

#include "session/vo/LanguageVO.h"
#include "ui/popup/BasePopup.h"

#include <QVariantList>

struct LanguageSelectionData
{
    QList<LanguageVO> languages;
};

/// Has the user pick a language by its flag and name. Its close button calls no handler.
class LanguageSelectionPopup : public BasePopup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// Each with its `name` and the picture key of its `flag`.
    Q_PROPERTY(QVariantList languages READ languages CONSTANT)

public:
    using Data = LanguageSelectionData;
    using Result = LanguageVO;

    void setExtData(const Data &data) { m_languages = data.languages; }
    QVariantList languages() const;

    Q_INVOKABLE void choose(int index) { acceptWith(m_languages.at(index)); }

private:
    QList<LanguageVO> m_languages;
};
