#pragma once

#include "session/business/Command.h"

#include <QHash>
#include <QString>

/// Loads the string table of a language, and keeps it on the device for the next start.
class GetStringsCommand final : public Command<QString, QHash<QString, QString>>
{
public:
    GetStringsCommand();

private:
    void execute() override;
    void onStrings(const Value &rows);
};
