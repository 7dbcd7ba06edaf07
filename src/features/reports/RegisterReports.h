#pragma once

/// Adds the coach's reports to the app.
void registerReports();
