#include "ui/about_dialog.h"

#include <string>
#include <string_view>

#include "platform/gui/static.h"
#include "res/resource_ids.h"
#include "ui/project_rc_version.h"

namespace {

constexpr int kTextLength = 255;  // with the terminating zero

// What a control of the box can show: the text cut to its length.
std::string_view Fitted(std::string_view text, std::size_t limit = kTextLength - 1) {
  return text.substr(0, limit);
}

}  // namespace

TAboutDialog::TAboutDialog(TWindow* parent, int resourceId) : TDialog(parent, resourceId) {
  Version = new TStatic(this, IDC_ABOUT_VERSION, kTextLength);
  LegalNotice = new TStatic(this, IDC_ABOUT_NOTICE, kTextLength);
  SpecialBuild = new TStatic(this, IDC_ABOUT_SPECIAL_BUILD, kTextLength);
}

void TAboutDialog::SetupWindow() {
  TDialog::SetupWindow();
  // The texts come from the build, so that a new version needs no change here.
  const ProjectRCVersion version(nullptr);
  const char* name = nullptr;
  const char* number = nullptr;
  if (version.QueryProductName(name) && version.QueryProductVersion(number)) {
    // "Kestravo Version 1.1.2", around the template's word.
    const std::string word(Fitted(Version->GetText(), 127));
    Version->SetText(Fitted(std::string(name) + " " + word + " " + number));
  }
  const char* notice = nullptr;
  if (version.QueryLegalNotice(notice))
    LegalNotice->SetText(Fitted(notice));
  const char* special = nullptr;
  if (version.QuerySpecialBuild(special))
    SpecialBuild->SetText(Fitted(special));
}

void RunAboutDialog(TWindow* parent) {
  TAboutDialog(parent, IDD_ABOUT).Execute();
}
