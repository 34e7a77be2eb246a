/*
 * Registers the ranking strip's scroller, which takes its behaviour from CellScroller.
 */
#include "events_pass/ranking/HomeRankingScroller.h"

REGISTER_COMPONENT(HomeRankingScroller);
