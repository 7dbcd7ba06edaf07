#pragma once

/// Has every feature register its commands, screens, dialogs and layers, and connect to `AppEvents`.
void registerFeatures();
