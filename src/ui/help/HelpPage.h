#pragma once

#include "ui/help/HelpTextPlacement.h"
#include "ui/view/BaseDataView.h"

/// One page of a help overlay: the rings and the texts of one bubble. The overlay's veil has the hole.
class HelpPage : public BaseDataView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

    Q_PROPERTY(QString header READ header CONSTANT)
    Q_PROPERTY(QString helpText READ helpText CONSTANT)
    Q_PROPERTY(QString additionalText READ additionalText CONSTANT)
    Q_PROPERTY(QString icon READ icon CONSTANT)
    Q_PROPERTY(int textAlign READ textAlign CONSTANT)
    Q_PROPERTY(QRectF textBlock READ textBlock NOTIFY textBlockChanged)
    /// No place near the bubble's own leaves the screen's texts clear, so the block has a ground that hides them.
    Q_PROPERTY(bool textBacked READ isTextBacked NOTIFY textBlockChanged)
    /// Set by the skin once the texts are laid out.
    Q_PROPERTY(qreal textHeight READ textHeight WRITE setTextHeight NOTIFY textBlockChanged)
    /// The icon's size, which stands left of the texts and moves with them; set by the skin.
    Q_PROPERTY(QSizeF iconSize READ iconSize WRITE setIconSize NOTIFY textBlockChanged)
    Q_PROPERTY(QRectF ring READ ring CONSTANT)

public:
    /// How far the rings that one can see reach beyond the hole.
    static constexpr double VISIBLE_RING = 30;

    /// What the page's texts must keep clear of, in the overlay's coordinates.
    struct Surroundings
    {
        QRectF room; ///< Empty: not measured, so the texts keep the bubble's place.
        HelpTextPlacement::Content screen;
    };

    explicit HelpPage(HelpDataVO helpData, Surroundings surroundings = {}, QObject *parent = nullptr);

    const HelpDataVO &helpData() const { return m_helpData; }
    bool hasSurroundings() const { return !m_surroundings.room.isEmpty(); }
    void setSurroundings(Surroundings surroundings);

    QString header() const { return m_helpData.header; }
    QString helpText() const;
    QString additionalText() const { return m_helpData.additionalText; }
    QString icon() const { return m_helpData.icon; }
    int textAlign() const { return m_helpData.textAlign; }
    /// Its place and its width; the texts give it its height. It lies where the bubble puts it, unless it does not
    /// read cleanly there over the screen: see `HelpTextPlacement::place`.
    QRectF textBlock() const { return m_textPlace.block; }
    bool isTextBacked() const { return m_textPlace.backed; }
    qreal textHeight() const { return m_textHeight; }
    void setTextHeight(qreal height);
    QSizeF iconSize() const { return m_iconSize; }
    void setIconSize(QSizeF size);
    /// Both are empty where the bubble has none.
    QRectF ring() const;
    QRectF hole() const;
    /// Where the bubble puts the texts.
    QRectF givenTextBlock() const;

signals:
    void textBlockChanged();

protected:
    /// A help page has no record to wait for.
    void onViewDataChange() override {}

private:
    struct TextPlace
    {
        QRectF block;
        bool backed = false;
    };

    TextPlace placeText() const;
    /// The search for a clear place is not cheap, so it runs once for each size of the texts.
    void replaceText();

    HelpDataVO m_helpData;
    Surroundings m_surroundings;
    qreal m_textHeight = 0;
    QSizeF m_iconSize;
    TextPlace m_textPlace;
};
