#pragma once

/// The commands and dialogs that download, verify and start the training module.
void registerLaunch();
