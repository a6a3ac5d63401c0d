// The main program's menu resources, registered with the platform at start-up.
#pragma once

void RegisterZarnMenus();
