#pragma once

/// Makes the treatment questionnaire and the quiz dialog part of the app.
void registerQuestionnaire();
