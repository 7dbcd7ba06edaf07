#pragma once

/// Registers the commands of this library: the lists, JSON files, token renewal and the shared data commands.
void registerSessionCommands();
