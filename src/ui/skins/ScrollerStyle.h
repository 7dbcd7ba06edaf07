/*
 * Holds the scroller settings that QML reads as constants; the constructor fills them in, and they
 * do not change after that.
 */
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// Which shadows, arrows and scroll bars a scroller of one style name shows.
class ScrollerStyle : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Ask the StyleSheet")
    Q_PROPERTY(bool verticalShadows MEMBER m_verticalShadows CONSTANT)
    Q_PROPERTY(bool horizontalShadows MEMBER m_horizontalShadows CONSTANT)
    Q_PROPERTY(Bar verticalBar MEMBER m_verticalBar CONSTANT)
    Q_PROPERTY(Bar horizontalBar MEMBER m_horizontalBar CONSTANT)

public:
    // WhileScrolling is used by no row of the table; it is what a scroller has without a known
    // style name.
    enum Bar { AlwaysInvisible, WhileScrolling, AlwaysVisible };
    Q_ENUM(Bar)

    explicit ScrollerStyle(const QString &styleName, QObject *parent = nullptr);

private:
    // These defaults hold for an empty style name and for one that has no row.
    bool m_verticalShadows = false;
    bool m_horizontalShadows = false;
    Bar m_verticalBar = WhileScrolling;
    Bar m_horizontalBar = WhileScrolling;
};
