#pragma once

#include "session/model/MainModel.h"
#include "support/QuickTest.h"

#include <QLocale>

/// A window test with the few texts that the widgets look up.
class WidgetTest : public QuickTest
{
protected:
    WidgetTest() { installTexts(); }

    static void installTexts()
    {
        QHash<QString, QString> texts;
        for (int month = 1; month <= 12; ++month)
            texts.insert(QString("Gorvin_month_%1").arg(month), QLocale().monthName(month));
        for (int offset = -12; offset <= 13; ++offset)
            texts.insert(QString("Gorvin_TimeZone%1").arg(offset),
                         QString::asprintf("%+03d:00 Helsinki, Athens", offset));
        MainModel::instance()->setStringResources(texts);
    }

    /// Shows one skin, away from the window's edges, with `widget` as its `property`.
    void show(const QByteArray &skin, const char *property, QObject *widget, const QByteArray &more = {})
    {
        load("Item { id: page; required property QtObject widget; " + skin + " { objectName: 'widget'; x: 100; y: 200; "
                 + property + ": page.widget; " + more + " } }",
             {{"widget", QVariant::fromValue(widget)}});
    }
};
