#pragma once

/// Makes the user's own settings, e-mailing, the support form and the wizard for a new ID part of the app.
void registerAccount();
