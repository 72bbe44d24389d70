// Run at build time, under Node: the choices of the page's lists as the
// rules give them, as JSON, so that the page is sent with its lists filled
// and needs no script to show them.
#include "json.h"
#include "keuzelijsten.h"

#include <cstdio>

int main()
{
    std::puts(json::object({{"hoeken", json::lijst(regels::hoeken())},
                            {"aantallen", json::lijst(regels::aantallen())}})
                  .c_str());
}
