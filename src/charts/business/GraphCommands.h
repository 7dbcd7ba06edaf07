#pragma once

/// Serves the event types of GraphEvents.h.
void registerGraphCommands();
