#include "support/game_binary.h"

const char* GameBinary()
{
    return QG_GAME_BINARY;
}
