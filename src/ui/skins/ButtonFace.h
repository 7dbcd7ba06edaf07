#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The colours of a button in one state.
struct ButtonColors
{
    Q_GADGET
    QML_VALUE_TYPE(buttonColors)
    Q_PROPERTY(QColor fill MEMBER fill CONSTANT)
    Q_PROPERTY(QColor border MEMBER border CONSTANT)
    Q_PROPERTY(QColor text MEMBER text CONSTANT)

public:
    QColor fill;
    QColor border;
    QColor text;
};

/// The colours of a button in each of its states, in the scheme in force.
struct ButtonFace
{
    enum Kind {
        Filled,   ///< The accent with white text: the action a screen is for.
        Outlined, ///< A frame in the accent: the other choice.
        Text,     ///< Accent text alone.
        Quiet,    ///< Grey text or icon that takes the accent when pressed or selected.
        Segment,  ///< One of a bar of choices; the chosen one is filled.
        Inverse,  ///< White, for use on the accent or on the help veil.
    };

    static ButtonFace of(Kind kind);

    ButtonColors up;
    ButtonColors down;
    ButtonColors selected;
};
