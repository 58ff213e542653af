target_link_libraries(game_tables PUBLIC PkgConfig::RE2)
