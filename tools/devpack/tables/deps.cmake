target_link_libraries(quor_devpack PRIVATE game_tables)
target_compile_definitions(quor_devpack PRIVATE QUOR_TABLES_DATA_DIR="${CMAKE_CURRENT_LIST_DIR}/data")
