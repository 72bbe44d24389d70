#pragma once

// While it lives, a window toolkit that finds no screen to show on (none set
// up, or one that cannot be reached) ends the program with a short Dutch
// message on standard error and status 1, where the toolkit itself would
// abort with an English one. Create it just before the QApplication and let
// it go once that exists.
class SchermWacht
{
  public:
    SchermWacht();
    ~SchermWacht();
    SchermWacht(const SchermWacht &) = delete;
    SchermWacht &operator=(const SchermWacht &) = delete;
};
