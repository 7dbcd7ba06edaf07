#pragma once

#include <QObject>
#include <QQmlEngine>

/// What an `HTMLLabel` shows of its source, and which link was tapped.
class HtmlDisplay : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE static QString markup(const QString &html, int maxLines, double width, double fontSize);
    /// The whole text of the link with that target, also when the display cuts it short.
    Q_INVOKABLE static QString linkText(const QString &html, const QString &target);
};
