// A text that no translation file holds, for the test that shows the check of the translations catches one.
#include "core/UserText.h"

const quorbel::TextSource untranslated = QUORBEL_TEXT("Catch", "A text added without its translation");
