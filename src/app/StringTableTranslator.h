#pragma once

#include "session/model/MainModel.h"

#include <QTranslator>

/// Answers `qsTrId` from the servers' string table.
class StringTableTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }

    QString translate(const char *context, const char *key, const char * /*disambiguation*/, int /*n*/) const override
    {
        // Only Qt's own texts have a context.
        return context ? QString() : MainModel::instance()->getLocalizedString(QString::fromUtf8(key));
    }
};
