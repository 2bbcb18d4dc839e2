#include "links/GameURL.h"

// This game has no siblings to link: the table has no rows.
GameURL::GameURL() = default;
