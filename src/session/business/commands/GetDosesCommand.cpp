/*
 * The answer callback reads the counter back from the request's data.
 */
#include "session/business/commands/GetDosesCommand.h"

void GetDosesCommand::execute()
{
    delegate([this](const Value &answer) { onSuccess({answer, data().sessionCounter}); }).getDosesData(data());
}
