/*
 * Lets go of the child before the base Script is destroyed.
 */
#include "client/script/ClientScript.h"

ClientScript::~ClientScript() { SetChild(nullptr); }
