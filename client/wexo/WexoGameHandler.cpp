/*
 * Default handler answers: no message is taken at once, and the two notifications are ignored
 * unless overridden.
 */
#include "client/wexo/WexoGameHandler.h"

std::int32_t WexoGameHandler::OfferMessage(WEXOMessage*) { return 0; }

void WexoGameHandler::OnGameMessage2(std::int32_t, WEXOMessage*) {}

void WexoGameHandler::ProcessREADGAMESTATE(std::int32_t, const std::uint8_t*, std::int32_t) {}
