# Enciphers assets/tables into the built-in copies that the game falls back on.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

file(GLOB table_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/tables/*.json)
set(table_script ${PROJECT_SOURCE_DIR}/scripts/build_tables.py)
set(table_settings ${PROJECT_SOURCE_DIR}/assets/settings.json)
set(table_output ${PROJECT_BINARY_DIR}/share/fizzgrove/resources/Table)

add_custom_command(
  OUTPUT ${table_output}/TableVersion.txt
  COMMAND Python3::Interpreter ${table_script} ${PROJECT_SOURCE_DIR}/assets/tables ${table_settings} ${table_output}
  DEPENDS ${table_script} ${table_settings} ${table_sources}
  COMMENT "Enciphering the built-in tables")
add_custom_target(tables ALL DEPENDS ${table_output}/TableVersion.txt)
