#pragma once

#include "base/reflections/BaseVO.h"
#include "base/reflections/Ecma.h"

/// What a notification says. The body is HTML.
struct MessageVO
{
    QString heading;
    QString body;
};

/// One notification of the feed.
struct FeedMessageVO : BaseVO
{
    enum Status { Removed = 0, InFull = 1, OneLine = 2 };

    QDateTime date;
    MessageVO message;
    double messageId = Ecma::NaN;
    double messageType = Ecma::NaN;
    QString userId;
    int status = InFull;
    /// False shows links to trainees as plain text.
    bool linksEnabled = false;

    /// True when the body is shown in full.
    bool collapsed() const { return status == InFull; }
    void setCollapsed(bool collapsed) { status = collapsed ? InFull : OneLine; }

    /// An announcement stands out, and cannot be swiped away.
    bool isAnnouncement() const;
    QString iconName() const;
    /// The body without the links that may not be followed.
    QString displayBody() const;

    bool equals(const FeedMessageVO &other) const { return messageId == other.messageId; }
    const Properties &properties() const override;
    QString toString() const override { return '\n' + message.heading; }
};
