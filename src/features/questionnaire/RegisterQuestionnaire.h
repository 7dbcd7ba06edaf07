#pragma once

/// Makes the treatment questionnaire part of the app.
void registerQuestionnaire();
