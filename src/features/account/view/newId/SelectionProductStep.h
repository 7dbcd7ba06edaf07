#pragma once

#include "features/account/view/newId/WizardPage.h"

#include <QVariantList>

/// The wizard's first page: one tile for each edition, and how many IDs are left.
class SelectionProductStep : public WizardPage
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(int tileCount READ tileCount NOTIFY changed)
    /// A `ProductTile` for each product.
    Q_PROPERTY(QVariantList tiles READ tiles NOTIFY changed)
    Q_PROPERTY(QString quota READ quota NOTIFY changed)

public:
    SelectionProductStep(TrainingDataVO &record, QObject *parent);

    static int tileCount();
    QVariantList tiles() const;
    /// The whole line; empty without products.
    static QString quota();

    Q_INVOKABLE void choose(int index);

    QList<HelpDataVO> getHelpItems() override;

signals:
    /// Follows the session model's `productSelectionChanged`.
    void itemClick(const ProductVO &product);
};
