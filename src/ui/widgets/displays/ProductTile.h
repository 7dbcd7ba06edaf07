/*
 * Carries the finished texts and picture name of one product to QML by value. `of` fills it once
 * and its properties announce no changes, so another language or selection needs a new tile.
 */
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

struct ProductVO;

/// What a `ProductSelectionButtonItemRenderer` shows of a product, in the current language.
struct ProductTile
{
    Q_GADGET
    QML_VALUE_TYPE(productTile)
    Q_PROPERTY(QString picture MEMBER picture CONSTANT)
    Q_PROPERTY(QString company MEMBER company CONSTANT)
    Q_PROPERTY(QString productName MEMBER productName CONSTANT)
    Q_PROPERTY(QString description MEMBER description CONSTANT)
    Q_PROPERTY(bool selected MEMBER selected CONSTANT)

public:
    static ProductTile of(const ProductVO &product);

    QString picture;
    QString company;
    QString productName;
    QString description;
    bool selected = false;
};
