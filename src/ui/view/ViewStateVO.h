#pragma once

#include <QString>

#include <any>

/// A state that a navigation asks its screen to enter. Screens tell their states apart by name.
struct ViewStateVO
{
    QString name;
    std::any data{}; ///< What the screen needs for the state, such as an error text; may be empty.
};
