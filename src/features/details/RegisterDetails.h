#pragma once

/// Adds the training details panel and its commands to the app.
void registerDetails();
