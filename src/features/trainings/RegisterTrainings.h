#pragma once

/// Adds the coach's list of trainings to the app.
void registerTrainings();
