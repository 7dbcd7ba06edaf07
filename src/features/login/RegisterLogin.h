#pragma once

/// Makes the login screen, its dialogs and the first-login tour part of the app.
void registerLogin();
