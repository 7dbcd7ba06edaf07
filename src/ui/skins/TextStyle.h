#pragma once

#include "ui/theme/Theme.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The size, weight and colour of a label's style name. Of several names, the later ones win.
class TextStyle : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Ask the StyleSheet")
    Q_PROPERTY(int size READ size CONSTANT)
    Q_PROPERTY(int weight READ weight CONSTANT)
    Q_PROPERTY(QColor color READ color NOTIFY colorChanged)

public:
    explicit TextStyle(const QString &styleName, QObject *parent = nullptr);

    int size() const { return m_size; }
    int weight() const { return m_weight; }
    QColor color() const { return m_color(); }
    QFont font() const { return Theme::font(m_size, m_weight); }

signals:
    void colorChanged();

private:
    int m_size = Theme::bodySize();
    QFont::Weight m_weight = QFont::Normal;
    QColor (*m_color)() = Theme::text;
};
