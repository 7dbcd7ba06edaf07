/*
 * Gives QML the finished look of a button as properties. The metrics, font and icon are settled in
 * the constructor and are therefore constant, while the three sets of colours are worked out on
 * each read and announced by colorsChanged. Controls with the same style name share one object, so
 * nothing that belongs to a single button may be kept here.
 */
#pragma once

#include "ui/skins/ButtonFace.h"
#include "ui/skins/ButtonSkins.h"
#include "ui/theme/Theme.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The skin, face, type and icon of a button's style name. Of several names, the later ones win.
class ButtonStyle : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Ask the StyleSheet")

    Q_PROPERTY(ButtonColors up READ up NOTIFY colorsChanged)
    Q_PROPERTY(ButtonColors down READ down NOTIFY colorsChanged)
    Q_PROPERTY(ButtonColors selected READ selected NOTIFY colorsChanged)

    Q_PROPERTY(int gap READ gap CONSTANT)
    Q_PROPERTY(int paddingLeft READ paddingLeft CONSTANT)
    Q_PROPERTY(int paddingRight READ paddingRight CONSTANT)
    Q_PROPERTY(int paddingTop READ paddingTop CONSTANT)
    Q_PROPERTY(int paddingBottom READ paddingBottom CONSTANT)
    Q_PROPERTY(int defaultWidth READ defaultWidth CONSTANT)
    Q_PROPERTY(int defaultHeight READ defaultHeight CONSTANT)
    Q_PROPERTY(int maxWidth READ maxWidth CONSTANT)
    Q_PROPERTY(bool wraps READ wraps CONSTANT)
    Q_PROPERTY(bool crumb READ crumb CONSTANT)

    Q_PROPERTY(int fontSize MEMBER m_fontSize CONSTANT)
    Q_PROPERTY(QString iconName MEMBER m_iconName CONSTANT)
    Q_PROPERTY(int iconSize MEMBER m_iconSize CONSTANT)
    Q_PROPERTY(IconPlacement iconPlacement MEMBER m_iconPlacement CONSTANT)

public:
    // Left is the default. A row that wants the icon elsewhere has to say so.
    enum IconPlacement { Left, Right, Top };
    Q_ENUM(IconPlacement)

    explicit ButtonStyle(const QString &styleName, QObject *parent = nullptr);

    // Asks ButtonFace each time instead of keeping the colours, which would go stale when the
    // scheme changes.
    ButtonColors up() const { return ButtonFace::of(m_face).up; }
    ButtonColors down() const { return ButtonFace::of(m_face).down; }
    ButtonColors selected() const { return ButtonFace::of(m_face).selected; }

    int gap() const { return m_skin.gap; }
    int paddingLeft() const { return m_skin.paddingLeft; }
    int paddingRight() const { return m_skin.paddingRight; }
    int paddingTop() const { return m_skin.paddingTop; }
    int paddingBottom() const { return m_skin.paddingBottom; }
    int defaultWidth() const { return m_skin.defaultWidth; }
    int defaultHeight() const { return m_skin.defaultHeight; }
    int maxWidth() const { return m_skin.maxWidth; }
    bool wraps() const { return m_skin.wraps; }
    bool crumb() const { return m_skin.crumb; }

signals:
    // One signal for all three states, as a new scheme can affect each of them.
    void colorsChanged();

private:
    // Replaced as a whole and never merged: when a later name brings a skin, limits such as the
    // crumb's maxWidth of 205 go back to that skin's own value.
    ButtonSkin m_skin = ButtonSkins::DefaultButtonSkin;
    // Stays for names that state no face, so "demoButton" alone is a filled button with an icon.
    ButtonFace::Kind m_face = ButtonFace::Filled;
    int m_fontSize = Theme::bodySize();
    // Empty until a row names an icon.
    QString m_iconName;
    int m_iconSize = 20;
    IconPlacement m_iconPlacement = Left;
};
