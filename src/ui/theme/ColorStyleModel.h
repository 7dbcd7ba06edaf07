#pragma once

#include "base/platform/AppScope.h"
#include "ui/theme/ColorStyles.h"

#include <QObject>

/// Holds the colour scheme in force.
class ColorStyleModel : public QObject, public Singleton<ColorStyleModel>
{
    Q_OBJECT

public:
    const ColorStyleVO &currentColorStyle() const { return m_currentColorStyle; }

    /// Announces every set, also of the scheme already in force.
    void setCurrentColorStyle(const ColorStyleVO &style)
    {
        m_currentColorStyle = style;
        emit colorStyleChanged();
    }

signals:
    void colorStyleChanged();

private:
    friend class AppScope;
    ColorStyleModel() = default;

    ColorStyleVO m_currentColorStyle = ColorStyles::DEFAULT;
};
