#pragma once

/// Makes the user's own settings part of the app.
void registerAccount();
