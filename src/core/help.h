// The help page of the parents' area: an invitation to write to the maker's support and a button
// that opens the mail composer to the support address. On a build without external links the
// button shows the address in an alert instead, for writing by hand.
#pragma once

namespace app::core {

// Opens the page over the parents' area; its exit picture and the back key close it.
void showHelpView();

}  // namespace app::core
