#pragma once

#include "ui/skins/BarStyle.h"
#include "ui/skins/ButtonStyle.h"
#include "ui/skins/ScrollerStyle.h"
#include "ui/skins/TextStyle.h"

#include <QHash>
#include <QObject>
#include <QtQml/qqmlregistration.h>

/// Turns style names into looks. All controls of one style name share one look.
class StyleSheet : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE TextStyle *text(const QString &styleName);
    Q_INVOKABLE ButtonStyle *button(const QString &styleName);
    Q_INVOKABLE BarStyle *bar(const QString &styleName);
    Q_INVOKABLE ScrollerStyle *scroller(const QString &styleName);
    /// The text that makes the icon font draw the named icon.
    Q_INVOKABLE static QString glyph(const QString &iconName);

private:
    QHash<QString, TextStyle *> m_texts;
    QHash<QString, ButtonStyle *> m_buttons;
    QHash<QString, BarStyle *> m_bars;
    QHash<QString, ScrollerStyle *> m_scrollers;
};
