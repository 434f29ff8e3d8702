/*
 * Reads the options, creates the data folder, registers the routes and hands control to Listen,
 * which returns once serving ends or the port cannot be had. The router and the fault table live
 * in main, so they outlast each request that uses them.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "Faults.h"
#include "Listener.h"
#include "Services.h"

int main(int argc, char** argv) {
  int port = 0;
  std::string assetsDir = DEFAULT_ASSETS_DIR;
  std::string tablesDir = "assets/tables";
  std::string dataDir = "build/server-data";
  bool allowFaults = false;

  CLI::App options("Stands in for Fizzgrove's remote services, on the loopback interface only.");
  // The checks run on values given on the command line, not on the defaults above, two of which
  // are relative to the working directory.
  options.add_option("--port", port, "Port to listen on; 0 picks a free one")->check(CLI::Range(0, 65535));
  options.add_option("--assets", assetsDir, "Folder of settings.json and promotions/")->check(CLI::ExistingDirectory);
  options.add_option("--tables", tablesDir, "Folder of the tables to serve and edit")->check(CLI::ExistingDirectory);
  options.add_option("--data-dir", dataDir, "Folder for the request log, notices and backups");
  options.add_flag("--faults", allowFaults, "For tests: let POST /faults make chosen paths fail");
  CLI11_PARSE(options, argc, argv);

  server::Router router;
  router.assetsDir = assetsDir;
  router.tablesDir = tablesDir;
  router.dataDir = dataDir;
  std::error_code error;
  // A folder that already exists is not an error here.
  std::filesystem::create_directories(router.dataDir, error);
  if (error) {
    std::cerr << "Cannot create " << dataDir << ": " << error.message() << "\n";
    return 1;
  }

  server::Faults faults;
  // The handler keeps a pointer to faults, the same object that Listen consults. Without the flag
  // nothing can add a rule, so no request is ever disturbed.
  if (allowFaults) router.Post(server::Faults::kPath, std::bind_front(&server::Faults::Configure, &faults));
  server::AddAllRoutes(router);
  if (server::Listen(router, faults, port)) return 0;
  std::cerr << "Cannot listen on port " << port << "\n";
  return 1;
}
