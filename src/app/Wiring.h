#pragma once

class QObject;

/// Makes the interface show what the commands and the connectivity monitor announce, for as long as `context` lives.
void connectSessionToInterface(const QObject *context);
