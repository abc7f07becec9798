#include "quiz/answer_table.h"

// The table comes with the composer records; until then no key has an answer.
void AppliquerReponse(const QString&) {}
