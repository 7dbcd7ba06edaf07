#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// How a button bar of one style name makes and lays out its buttons.
class BarStyle : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Ask the StyleSheet")
    Q_PROPERTY(bool joined READ joined CONSTANT)
    Q_PROPERTY(bool stretches READ stretches CONSTANT)

public:
    struct Skin
    {
        const char *firstButton;
        const char *middleButton;
        const char *lastButton;
        /// The buttons share one frame.
        bool joined;
        /// The buttons fill the bar's width.
        bool stretches;
    };

    explicit BarStyle(const QString &styleName, QObject *parent = nullptr);

    bool joined() const { return m_skin.joined; }
    bool stretches() const { return m_skin.stretches; }
    Q_INVOKABLE QString buttonStyleName(int index, int count) const;

private:
    Skin m_skin;
};
