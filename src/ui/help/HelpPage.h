#pragma once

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
    Q_PROPERTY(QRectF textBlock READ textBlock CONSTANT)
    Q_PROPERTY(QRectF ring READ ring CONSTANT)

public:
    explicit HelpPage(HelpDataVO helpData, QObject *parent = nullptr);

    const HelpDataVO &helpData() const { return m_helpData; }

    QString header() const { return m_helpData.header; }
    QString helpText() const;
    QString additionalText() const { return m_helpData.additionalText; }
    QString icon() const { return m_helpData.icon; }
    int textAlign() const { return m_helpData.textAlign; }
    /// Its place and its width; the texts give it its height.
    QRectF textBlock() const;
    /// Both are empty where the bubble has none.
    QRectF ring() const;
    QRectF hole() const;

protected:
    /// A help page has no record to wait for.
    void onViewDataChange() override {}

private:
    HelpDataVO m_helpData;
};
