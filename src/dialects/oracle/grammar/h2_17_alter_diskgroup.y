/* ALTER DISKGROUP: the statement, its disk, online/offline, rebalance,
   check, template, directory, alias, attribute, file, user, user group,
   permission and volume clauses, and the disk group pieces CREATE DISKGROUP
   shares with it. */

alter_diskgroup
    : ALTER DISKGROUP diskgroup_name adg_diskgroup_clause
      { YYGUARD; BUILD($1, RPN_AlterDiskgroup, $1, $2, $3, $4);
        SUPPORTED($1, "10.1.0", "Alter Diskgroup Statement"); BUILD($$, RPN_Stmt, $1); }
    | ALTER DISKGROUP diskgroup_name disk_clauses adg_opt_rebalance
      { YYGUARD; BUILD($1, RPN_AlterDiskgroup, $1, $2, $3, $4, $5);
        SUPPORTED($1, "10.1.0", "Alter Diskgroup Statement"); BUILD($$, RPN_Stmt, $1); }
    | ALTER DISKGROUP asm_name_list adg_all_diskgroups_clause
      { YYGUARD; BUILD($1, RPN_AlterDiskgroup, $1, $2, $3, $4);
        SUPPORTED($1, "10.1.0", "Alter Diskgroup Statement"); BUILD($$, RPN_Stmt, $1); }
    | ALTER DISKGROUP ALL adg_all_diskgroups_clause
      { YYGUARD; BUILD($1, RPN_AlterDiskgroup, $1, $2, $3, $4);
        SUPPORTED($1, "10.1.0", "Alter Diskgroup Statement"); BUILD($$, RPN_Stmt, $1); }
    ;

diskgroup_name
    : name
    | StringLiteral
    ;

asm_name_list
    : diskgroup_name { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | asm_name_list ',' diskgroup_name { YYGUARD; APPEND($1, $2, $3); }
    ;

diskgroup_attribute_item
    : string_value Equal string_operand { YYGUARD; BUILD($$, RPN_DiskgroupAttributeItem, $1, $2, $3); }
    ;

opt_quorum_or_regular_item
    : opt_quorum_or_regular { YYGUARD; SUPPORTED($1, "11.2.0", "QUORUM|REGULAR"); }
    ;

force_option
    : /* empty */
    | FORCE
    | NOFORCE
    ;

disk_specification_list
    : adg_qualified_disk { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | disk_specification_list ',' adg_qualified_disk { YYGUARD; APPEND($1, $2, $3); }
    ;

adg_qualified_disk
    : diskgroup_name adg_opt_disk_name opt_size_keyword_clause force_option
      { YYGUARD; BUILD($$, RPN_QualifiedDiskClause, $1, $2, $3, $4); }
    ;

adg_opt_disk_name
    : /* empty */
    | NAME ident { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

redundancy_option
    : /* empty */
    | MIRROR
    | UNPROTECTED
    | HIGH { YYGUARD; SUPPORTED($1, "11.1.0", "HIGH"); }
    ;

stripe_width_option
    : /* empty */
    | STRIPE_WIDTH integer_value k_or_m { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

stripe_columns_option
    : /* empty */
    | STRIPE_COLUMNS integer_value { YYGUARD; BUILD($$, RPN_DiskStripeColumns, $1, $2); }
    ;

/* Disk changes follow one another without separators; resizing stands alone. */
disk_clauses
    : adg_disk_change_list
    | adg_resize_clause
    ;

adg_disk_change_list
    : adg_disk_change { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | adg_disk_change_list adg_disk_change { YYGUARD; APPEND($1, $2); }
    ;

adg_disk_change
    : ADD adg_disk_clause_list { YYGUARD; BUILD($$, RPN_AddDiskClause, $1, $2); }
    | DROP opt_quorum_or_regular_item DISK adg_name_force_list { YYGUARD; BUILD($$, RPN_DropDiskClause, $1, $2, $3, $4); }
    | DROP DISKS IN_ opt_quorum_or_regular_item FAILGROUP adg_name_force_list
      { YYGUARD; BUILD($5, RPN_DiskFailgroup, $5, $6); BUILD($$, RPN_DropDiskClause, $1, $2, $3, $4, $5); }
    ;

adg_disk_clause_list
    : diskgroup_disk { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | adg_disk_clause_list diskgroup_disk { YYGUARD; APPEND($1, $2); }
    ;

adg_name_force_list
    : diskgroup_name force_option { YYGUARD; BUILD($$, TMP_LIST2, $1, $2); }
    | adg_name_force_list ',' diskgroup_name force_option { YYGUARD; APPEND($1, $2, $3, $4); }
    ;

adg_resize_clause
    : RESIZE ALL opt_size_keyword_clause { YYGUARD; BUILD($$, RPN_ResizeDiskClause, $1, $2, $3); }
    | RESIZE opt_quorum_or_regular_item DISK adg_name_size_list
      { YYGUARD; BUILD($$, RPN_ResizeDiskClause, $1, $2, $3, $4); }
    | RESIZE DISKS IN_ opt_quorum_or_regular_item FAILGROUP adg_name_size_list
      { YYGUARD; BUILD($5, RPN_DiskFailgroup, $5, $6); BUILD($$, RPN_ResizeDiskClause, $1, $2, $3, $4, $5); }
    ;

adg_name_size_list
    : diskgroup_name opt_size_keyword_clause { YYGUARD; BUILD($$, TMP_LIST2, $1, $2); }
    | adg_name_size_list ',' diskgroup_name opt_size_keyword_clause { YYGUARD; APPEND($1, $2, $3, $4); }
    ;

adg_opt_rebalance
    : /* empty */
    | rebalance_clause
    ;

rebalance_clause
    : REBALANCE adg_opt_wait { YYGUARD; BUILD($$, RPN_RebalanceDiskgroupClause, $1, $2); }
    | REBALANCE POWER integer_value adg_opt_wait { YYGUARD; BUILD($$, RPN_RebalanceDiskgroupClause, $1, $2, $3, $4); }
    ;

adg_opt_wait
    : /* empty */
    | wait_or_nowait
    ;

adg_diskgroup_clause
    : ONLINE adg_disk_set_list adg_opt_wait
      { YYGUARD; BUILD($$, RPN_DiskOnline, $1, $2, $3); SUPPORTED($$, "11.1.0", "DISK ONLINE"); }
    | ONLINE ALL adg_opt_wait
      { YYGUARD; BUILD($$, RPN_DiskOnline, $1, $2, $3); SUPPORTED($$, "11.1.0", "DISK ONLINE ALL"); }
    | OFFLINE adg_disk_set_list adg_opt_drop_after
      { YYGUARD; BUILD($$, RPN_DiskOffline, $1, $2, $3); SUPPORTED($$, "11.1.0", "DISK OFFLINE"); }
    | rebalance_clause
    | adg_check_list adg_opt_repair { YYGUARD; BUILD($$, RPN_CheckDiskgroupClause, $1, $2); }
    | adg_template_verb TEMPLATE adg_template_list { YYGUARD; BUILD($$, RPN_DiskgroupTemplateClause, $1, $2, $3); }
    | DROP TEMPLATE adg_ident_list { YYGUARD; BUILD($$, RPN_DiskgroupTemplateClause, $1, $2, $3); }
    | ADD DIRECTORY adg_string_list { YYGUARD; BUILD($$, RPN_DiskgroupDirectoryClause, $1, $2, $3); }
    | DROP DIRECTORY adg_name_force_list { YYGUARD; BUILD($$, RPN_DiskgroupDirectoryClause, $1, $2, $3); }
    | RENAME DIRECTORY adg_rename_list { YYGUARD; BUILD($$, RPN_DiskgroupDirectoryClause, $1, $2, $3); }
    | ADD ALIAS adg_alias_list { YYGUARD; BUILD($$, RPN_DiskgroupAliasClause, $1, $2, $3); }
    | DROP ALIAS adg_string_list { YYGUARD; BUILD($$, RPN_DiskgroupAliasClause, $1, $2, $3); }
    | RENAME ALIAS adg_rename_list { YYGUARD; BUILD($$, RPN_DiskgroupAliasClause, $1, $2, $3); }
    | SET ATTRIBUTE diskgroup_attribute_item
      { YYGUARD; BUILD($$, RPN_SetDiskgroupAttribute, $1, $2, $3); SUPPORTED($$, "11.1.0", "SET DISKGROUP ATTRIBUTE"); }
    | DROP FILE_ adg_string_list { YYGUARD; BUILD($$, RPN_DropDiskgroupFileClause, $1, $2, $3); }
    | adg_volume_clause
    | MODIFY FILE_ adg_file_region_list
      { YYGUARD; BUILD($$, RPN_ModifyDiskgroupFile, $1, $2, $3); SUPPORTED($$, "11.2.0", "MODIFY FILE"); }
    | adg_usergroup_clause
    | adg_user_clause
    | SET OWNERSHIP adg_owner_list FOR FILE_ adg_string_list
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6); SUPPORTED($$, "11.2.0", "SET OWNERSHIP"); }
    | SET PERMISSION adg_permission_list FOR FILE_ adg_string_list
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6); SUPPORTED($$, "11.2.0", "SET PERMISSION"); }
    ;

adg_disk_set_list
    : adg_disk_set { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | adg_disk_set_list adg_disk_set { YYGUARD; APPEND($1, $2); }
    ;

adg_disk_set
    : opt_quorum_or_regular_item DISK asm_name_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | DISKS IN_ opt_quorum_or_regular_item FAILGROUP asm_name_list
      { YYGUARD; BUILD($4, RPN_DiskFailgroup, $4, $5); BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

/* The unit of DROP AFTER is any identifier; only H and M (hours, minutes) are
   accepted. The check acts while threads explore too. */
adg_opt_drop_after
    : /* empty */
    | DROP AFTER integer_value adg_time_unit
      [ if (!UPPER_IN($4, "H M")) MESSAGE($4, SEV_ERROR, EXPECTING_TEXT("'H', 'M'"));
        YYGUARD; BUILD($$, RPN_DropAfter, $1, $2, $3, $4); ]
    ;

/* M is also the megabyte keyword; as a unit of time it means minutes. */
adg_time_unit
    : ident
    | M
    ;

/* Every CHECK after the first is deprecated. A CHECK without target is the
   form of later releases. */
adg_check_list
    : CHECK adg_check_target { YYGUARD; BUILD($1, RPN_CheckDiskgroupClauseItem, $1, $2); BUILD($$, TMP_LIST2, $1); }
    | adg_check_list CHECK adg_check_target
      { YYGUARD; BUILD($2, RPN_CheckDiskgroupClauseItem, $2, $3);
        DEPRECATED($2, "10.2.0", "From 11.2.0 only one CHECK clause is allowed", "Many CHECK clauses in a single ALTER DISKGROUP");
        APPEND($1, $2); }
    ;

adg_check_target
    : /* empty */
    | ALL
    | DISK adg_ident_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | DISKS IN_ FAILGROUP adg_ident_list { YYGUARD; BUILD($3, RPN_DiskFailgroup, $3, $4); BUILD($$, TMP_LIST, $1, $2, $3); }
    | FILE_ adg_string_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

adg_opt_repair
    : /* empty */
    | REPAIR
    | NOREPAIR
    ;

adg_template_verb
    : ADD
    | ALTER { YYGUARD; DEPRECATED($1, "11.2.0", "Use: MODIFY", "ALTER"); }
    | MODIFY { YYGUARD; SUPPORTED($1, "11.1.0", "MODIFY"); }
    ;

adg_template_list
    : adg_template { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | adg_template_list ',' adg_template { YYGUARD; APPEND($1, $2, $3); }
    ;

adg_template
    : name ATTRIBUTES '(' redundancy_option adg_opt_striping ')'
      { YYGUARD; BUILD($$, RPN_QualifiedTemplateClause, $1, $2, $3, $4, $5, $6); }
    ;

adg_opt_striping
    : /* empty */
    | FINE
    | COARSE
    ;

adg_ident_list
    : ident { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | adg_ident_list ',' ident { YYGUARD; APPEND($1, $2, $3); }
    ;

adg_string_list
    : string_value { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | adg_string_list ',' string_value { YYGUARD; APPEND($1, $2, $3); }
    ;

adg_rename_list
    : string_value TO string_value { YYGUARD; BUILD($$, TMP_LIST2, $1, $2, $3); }
    | adg_rename_list ',' string_value TO string_value { YYGUARD; APPEND($1, $2, $3, $4, $5); }
    ;

adg_alias_list
    : string_value FOR string_value { YYGUARD; BUILD($$, TMP_LIST2, $1, $2, $3); }
    | adg_alias_list ',' string_value FOR string_value { YYGUARD; APPEND($1, $2, $3, $4, $5); }
    ;

adg_all_diskgroups_clause
    : UNDROP DISKS { YYGUARD; BUILD($$, RPN_UndropDiskClause, $1, $2); }
    | MOUNT adg_opt_mount_mode force_option
      { YYGUARD; SUPPORTED($3, "11.1.0", "[NO]FORCE"); BUILD($$, RPN_DiskgroupAvailability, $1, $2, $3); }
    | DISMOUNT force_option { YYGUARD; BUILD($$, RPN_DiskgroupAvailability, $1, $2); }
    | enable_disable_keyword VOLUME asm_name_list
      { YYGUARD; BUILD($$, RPN_EnableVolume, $1, $2, $3); SUPPORTED($$, "11.2.0", "ENABLE | DISABLE VOLUME"); }
    | enable_disable_keyword VOLUME ALL
      { YYGUARD; BUILD($$, RPN_EnableVolume, $1, $2, $3); SUPPORTED($$, "11.2.0", "ENABLE | DISABLE VOLUME"); }
    ;

adg_opt_mount_mode
    : /* empty */
    | RESTRICTED { YYGUARD; SUPPORTED($1, "11.1.0", "RESTRICTED"); }
    | NORMAL { YYGUARD; SUPPORTED($1, "11.1.0", "NORMAL"); }
    ;

/* Users, user groups, ownership and permissions of disk group files. */
adg_user_clause
    : ADD USER adg_string_list
      { YYGUARD; BUILD($$, RPN_AddDiskgroupUser, $1, $2, $3); SUPPORTED($$, "11.2.0", "ADD USER"); }
    | DROP USER adg_string_list opt_cascade
      { YYGUARD; BUILD($$, RPN_DropDiskgroupUser, $1, $2, $3, $4); SUPPORTED($$, "11.2.0", "DROP USER"); }
    ;

adg_usergroup_clause
    : ADD USERGROUP string_value WITH MEMBER adg_string_list
      { YYGUARD; BUILD($5, RPN_UsergroupMembers, $5, $6); BUILD($$, RPN_AddUsergroup, $1, $2, $3, $4, $5);
        SUPPORTED($$, "11.2.0", "ADD USERGROUP"); }
    | MODIFY USERGROUP string_value add_or_drop MEMBER adg_string_list
      { YYGUARD; BUILD($5, RPN_UsergroupMembers, $5, $6); BUILD($$, RPN_ModifyUsergroup, $1, $2, $3, $4, $5);
        SUPPORTED($$, "11.2.0", "MODIFY USERGROUP"); }
    | DROP USERGROUP string_value
      { YYGUARD; BUILD($$, RPN_DropUsergroup, $1, $2, $3); SUPPORTED($$, "11.2.0", "DROP USERGROUP"); }
    ;

adg_owner_list
    : adg_owner_item { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | adg_owner_list ',' adg_owner_item { YYGUARD; APPEND($1, $2, $3); }
    ;

adg_owner_item
    : OWNER Equal string_operand { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | GROUP Equal string_operand { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

adg_permission_list
    : adg_permission_item { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | adg_permission_list ',' adg_permission_item { YYGUARD; APPEND($1, $2, $3); }
    ;

adg_permission_item
    : adg_permission_who Equal NONE { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | adg_permission_who Equal READ ONLY { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | adg_permission_who Equal READ WRITE { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

adg_permission_who
    : OWNER
    | GROUP
    | OTHER
    ;

adg_file_region_list
    : adg_file_region { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | adg_file_region_list ',' adg_file_region { YYGUARD; APPEND($1, $2, $3); }
    ;

adg_file_region
    : string_value disk_region_clause { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

disk_region_clause
    : ATTRIBUTE '(' adg_region_spec ')' { YYGUARD; BUILD($$, RPN_DiskRegionClause, $1, $2, $3, $4); }
    ;

/* HOT or COLD, MIRRORHOT or MIRRORCOLD, or one of each in either order. */
adg_region_spec
    : adg_region_word
    | adg_mirror_region_word
    | adg_region_word adg_mirror_region_word { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | adg_mirror_region_word adg_region_word { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

adg_region_word
    : HOT
    | COLD
    ;

adg_mirror_region_word
    : MIRRORHOT
    | MIRRORCOLD
    ;

adg_volume_clause
    : ADD VOLUME diskgroup_name size_keyword_clause redundancy_option stripe_width_option stripe_columns_option adg_opt_region
      { YYGUARD; BUILD($$, RPN_AddVolume, $1, $2, $3, $4, $5, $6, $7, $8); SUPPORTED($$, "11.2.0", "ADD VOLUME"); }
    | MODIFY VOLUME diskgroup_name adg_opt_region adg_opt_mountpath adg_opt_usage
      { YYGUARD;
        if (IS_EMPTY($4) && IS_EMPTY($5) && IS_EMPTY($6))
          MESSAGE($4, SEV_ERROR, "Missing keyword - ATTRIBUTE | MOUNTPATH | USAGE");
        BUILD($$, RPN_ModifyVolume, $1, $2, $3, $4, $5, $6); SUPPORTED($$, "11.2.0", "MODIFY VOLUME"); }
    | RESIZE VOLUME diskgroup_name size_keyword_clause
      { YYGUARD; BUILD($$, RPN_ResizeVolume, $1, $2, $3, $4); SUPPORTED($$, "11.2.0", "RESIZE VOLUME"); }
    | DROP VOLUME diskgroup_name
      { YYGUARD; BUILD($$, RPN_DropVolume, $1, $2, $3); SUPPORTED($$, "11.2.0", "DROP VOLUME"); }
    ;

adg_opt_region
    : /* empty */
    | disk_region_clause
    ;

adg_opt_mountpath
    : /* empty */
    | MOUNTPATH string_value { YYGUARD; BUILD($$, RPN_Mountpath, $1, $2); }
    ;

adg_opt_usage
    : /* empty */
    | USAGE string_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;
