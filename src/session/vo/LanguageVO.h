#pragma once

#include "base/reflections/BaseVO.h"

/// A language for which the server has a string table.
struct LanguageVO : BaseVO
{
    explicit LanguageVO(QString code = "", QString name = "");

    /// Language and region, such as "en-US".
    QString langCode;
    QString langName;

    /// The picture key of the region's flag; empty when there is none.
    QString icon() const;
    /// By code alone.
    bool equals(const LanguageVO &other) const { return langCode == other.langCode; }

    const Properties &properties() const override;
};
