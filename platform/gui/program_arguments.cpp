/*
 * Turns the command line into either an exit code or at most one file name. The identity goes into
 * Qt's static application properties first, then the words are parsed and checked in order: a
 * wrong line, help, version, surplus files. The first check that applies sets ExitCode and
 * returns.
 */
#include "platform/gui/program_arguments.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QStringList>

namespace {

QString FromView(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

TProgramArguments ReadProgramArguments(const TProgramIdentity& identity, int argc,
                                       const char* const* argv, std::ostream& out,
                                       std::ostream& err) {
  QCoreApplication::setApplicationName(FromView(identity.Name));
  QCoreApplication::setApplicationVersion(FromView(identity.Version));
  QGuiApplication::setDesktopFileName(FromView(identity.DesktopFileName));

  // The parser takes the first word for the program's name and skips it, so argv[0] must stay in
  // the list.
  QStringList words;
  for (int i = 0; i < argc; ++i)
    words << QString::fromLocal8Bit(argv[i]);

  QCommandLineParser parser;
  parser.setApplicationDescription(FromView(identity.Description));
  // Qt's own help option would also offer its options, which need the
  // application this reading goes before.
  const QCommandLineOption help({"h", "help"}, "Displays this help.");
  const QCommandLineOption version({"v", "version"}, "Displays version information.");
  parser.addOption(help);
  parser.addOption(version);
  parser.addPositionalArgument(FromView(identity.FileName), FromView(identity.FileHelp),
                               "[" + FromView(identity.FileName) + "]");

  TProgramArguments arguments;
  const std::string name(identity.Name);
  // parse() only reports an error, where process() would print it and exit by itself. An unknown
  // option wins over help: `--help --bogus` ends with 2.
  if (!parser.parse(words)) {
    err << name << ": " << parser.errorText().toStdString() << " (see " << name << " --help)\n";
    arguments.ExitCode = 2;
    return arguments;
  }
  if (parser.isSet(help)) {
    // Without the application object Qt cannot name the command.
    out << parser.helpText().replace("<executable_name>", FromView(identity.Name)).toStdString();
    arguments.ExitCode = 0;
    return arguments;
  }
  // Help was tested first, so `-v -h` prints only the help.
  if (parser.isSet(version)) {
    out << name << ' ' << identity.Version << '\n';
    arguments.ExitCode = 0;
    return arguments;
  }
  const QStringList files = parser.positionalArguments();
  if (files.size() > 1) {
    err << name << ": one file at most (see " << name << " --help)\n";
    arguments.ExitCode = 2;
    return arguments;
  }
  if (!files.isEmpty())
    arguments.File = files.front().toLocal8Bit().toStdString();
  return arguments;
}
