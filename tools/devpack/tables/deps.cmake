target_link_libraries(quor_devpack_lib PUBLIC game_tables)
target_compile_definitions(quor_devpack_lib PRIVATE QUOR_TABLES_DATA_DIR="${CMAKE_CURRENT_LIST_DIR}/data")
