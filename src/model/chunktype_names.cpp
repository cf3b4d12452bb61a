// Chunk type names and display names, one slot per chunk type number, and
// the pairs of the node-kind-to-chunk-type map.
#include "model/chunktype_names.h"

#include <cstring>

#include "model/kind_names_enum.h"
#include "rusk/rk_lock.h"

namespace ZK7NS {

// Turns chunk type numbers into names and display texts, finds the number for a name, and maps a
// parser node kind to its chunk type. The number is the index into both name tables, so the
// position of an entry counts and the trailing comment is only a reading aid. An entry added in
// the middle would shift the later ones and also part them from the literal numbers in the
// node-kind pairs. A number outside the range falls back to slot 0, while a failed search by name
// gives the largest unsigned value, which the lookups by number turn into slot 0 again.
const char* const chunktype_name[CHUNKTYPE_SLOTS] = {
  "bad_ID",                                    // 0
  "Unknown",                                   // 1
  "NoCode",                                    // 2
  "BlockComment",                              // 3
  "DashComment",                               // 4
  "HashComment",                               // 5
  "AlterDatabase",                             // 6
  "AlterDiskgroup",                            // 7
  "AlterFunction",                             // 8
  "AlterIndex",                                // 9
  "AlterIndextype",                            // 10
  "AlterOperator",                             // 11
  "AlterOutline",                              // 12
  "AlterPackage",                              // 13
  "AlterProcedure",                            // 14
  "AlterProfile",                              // 15
  "AlterRole",                                 // 16
  "AlterRollbackSegment",                      // 17
  "AlterSequence",                             // 18
  "AlterSession",                              // 19
  "",                                          // 20
  "AlterSystem",                               // 21
  "AlterTable",                                // 22
  "AlterTablespace",                           // 23
  "AlterTrigger",                              // 24
  "AlterType",                                 // 25
  "AlterUser",                                 // 26
  "AlterView",                                 // 27
  "AnalyzeCluster",                            // 28
  "AnalyzeIndex",                              // 29
  "AnalyzeTable",                              // 30
  "Associate",                                 // 31
  "Audit",                                     // 32
  "BackupDatabase",                            // 33
  "BackupLog",                                 // 34
  "BeginTransaction",                          // 35
  "Block",                                     // 36
  "BulkInsert",                                // 37
  "Call",                                      // 38
  "CommentOn",                                 // 39
  "Commit",                                    // 40
  "CreateCluster",                             // 41
  "CreateContext",                             // 42
  "CreateControlfile",                         // 43
  "CreateDatabase",                            // 44
  "CreateDatabaseLink",                        // 45
  "CreateDefault",                             // 46
  "CreateDimension",                           // 47
  "CreateDirectory",                           // 48
  "CreateDiskgroup",                           // 49
  "CreateFunction",                            // 50
  "CreateIndex",                               // 51
  "CreateIndextype",                           // 52
  "CreateJava",                                // 53
  "CreateOperator",                            // 54
  "CreateOutline",                             // 55
  "CreatePfile",                               // 56
  "CreateProcedure",                           // 57
  "CreateProfile",                             // 58
  "CreateRole",                                // 59
  "CreateRollbackSegment",                     // 60
  "CreateRule",                                // 61
  "CreateSchema",                              // 62
  "CreateSequence",                            // 63
  "CreateMaterializedView",                    // 64
  "CreateMaterializedViewLog",                 // 65
  "CreateSpfile",                              // 66
  "CreateStatistics",                          // 67
  "CreateSynonym",                             // 68
  "CreateTable",                               // 69
  "CreateTablespace",                          // 70
  "CreateTrigger",                             // 71
  "CreateUser",                                // 72
  "CreateView",                                // 73
  "Dbcc",                                      // 74
  "DeallocateCursorStmt",                      // 75
  "DeallocatePrepareStmt",                     // 76
  "Declaration",                               // 77
  "Delete",                                    // 78
  "Disassociate",                              // 79
  "DropCluster",                               // 80
  "DropContext",                               // 81
  "DropDatabase",                              // 82
  "DropDblink",                                // 83
  "DropDefault",                               // 84
  "DropDimension",                             // 85
  "DropDirectory",                             // 86
  "DropDiskgroup",                             // 87
  "DropFunction",                              // 88
  "DropIndex",                                 // 89
  "DropIndextype",                             // 90
  "DropJava",                                  // 91
  "DropLibrary",                               // 92
  "DropOperator",                              // 93
  "DropOutline",                               // 94
  "DropPackage",                               // 95
  "DropPrepareStmt",                           // 96
  "DropProcedure",                             // 97
  "DropProfile",                               // 98
  "DropRole",                                  // 99
  "DropRollbackSegment",                       // 100
  "DropRule",                                  // 101
  "DropSequence",                              // 102
  "",                                          // 103
  "",                                          // 104
  "DropStatistics",                            // 105
  "DropSynonym",                               // 106
  "DropTable",                                 // 107
  "DropTablespace",                            // 108
  "DropTrigger",                               // 109
  "DropType",                                  // 110
  "DropUser",                                  // 111
  "DropView",                                  // 112
  "Explain",                                   // 113
  "FlashbackDatabase",                         // 114
  "FlashbackTable",                            // 115
  "Grant",                                     // 116
  "Insert",                                    // 117
  "",                                          // 118
  "",                                          // 119
  "",                                          // 120
  "LockTable",                                 // 121
  "UnlockTable",                               // 122
  "Merge",                                     // 123
  "",                                          // 124
  "",                                          // 125
  "",                                          // 126
  "",                                          // 127
  "",                                          // 128
  "",                                          // 129
  "Noaudit",                                   // 130
  "PrepareStmt",                               // 131
  "PurgeMasterLogs",                           // 132
  "Rename",                                    // 133
  "RestoreDatabase",                           // 134
  "RestoreFilelistonly",                       // 135
  "RestoreLog",                                // 136
  "Revoke",                                    // 137
  "Rollback",                                  // 138
  "Savepoint",                                 // 139
  "Select",                                    // 140
  "Set",                                       // 141
  "SetConstraint",                             // 142
  "SetRole",                                   // 143
  "TruncateCluster",                           // 144
  "TruncateTable",                             // 145
  "Update",                                    // 146
  "UpdateStatistics",                          // 147
  "UseDb",                                     // 148
  "WaitforStmt",                               // 149
  "Do",                                        // 150
  "Handler",                                   // 151
  "LoadData",                                  // 152
  "Replace",                                   // 153
  "ExplainPlan",                               // 154
  "RenameTable",                               // 155
  "BackupTable",                               // 156
  "CheckTable",                                // 157
  "ChecksumTable",                             // 158
  "OptimizeTable",                             // 159
  "RepairTable",                               // 160
  "RestoreTable",                              // 161
  "CacheIndex",                                // 162
  "Flush",                                     // 163
  "Kill",                                      // 164
  "LoadIndex",                                 // 165
  "Reset",                                     // 166
  "Show",                                      // 167
  "Describe",                                  // 168
  "Change",                                    // 169
  "LoadTable",                                 // 170
  "StartSlave",                                // 171
  "StopSlave",                                 // 172
  "Checkpoint",                                // 173
  "Deny",                                      // 174
  "Shutdown",                                  // 175
  "MySqlHelp",                                 // 176
  "MySqlClear",                                // 177
  "MySqlConnect",                              // 178
  "MySqlDelimiter",                            // 179
  "MySqlQuit",                                 // 180
  "MySqlPrint",                                // 181
  "MySqlPrompt",                               // 182
  "MySqlSource",                               // 183
  "MySqlStatus",                               // 184
  "MySqlRehash",                               // 185
  "MySqlNotee",                                // 186
  "MySqlTee",                                  // 187
  "MySqlEdit",                                 // 188
  "MySqlPager",                                // 189
  "MySqlNopager",                              // 190
  "MySqlSystem",                               // 191
  "AssignStmt",                                // 192
  "FunctionBody",                              // 193
  "ProcedureSpec",                             // 194
  "ProcedureBody",                             // 195
  "GotoStmt",                                  // 196
  "IfStmt",                                    // 197
  "LoopStmt",                                  // 198
  "OpenStmt",                                  // 199
  "",                                          // 200
  "",                                          // 201
  "SetTransaction",                            // 202
  "ExecuteStmt",                               // 203
  "NullStmt",                                  // 204
  "PipeRowStmt",                               // 205
  "WhileStmt",                                 // 206
  "ForLoopStmt",                               // 207
  "ExitStmt",                                  // 208
  "RaiseStmt",                                 // 209
  "ReturnStmt",                                // 210
  "CloseStmt",                                 // 211
  "",                                          // 212
  "FetchStmt",                                 // 213
  "ForallStmt",                                // 214
  "CaseStmt",                                  // 215
  "Label",                                     // 216
  "RestoreHeaderonly",                         // 217
  "RestoreLabelonly",                          // 218
  "RestoreVerifyonly",                         // 219
  "ShellCommand",                              // 220
  "FlushEventMonitor",                         // 221
  "FlushPackageCache",                         // 222
  "Connect",                                   // 223
  "Disconnect",                                // 224
  "Include",                                   // 225
  "FreeLocator",                               // 226
  "RefreshTable",                              // 227
  "ReleaseConnection",                         // 228
  "ReleaseSavepoint",                          // 229
  "RenameIndex",                               // 230
  "RenameTablespace",                          // 231
  "CreateAlias",                               // 232
  "CreateBufferpool",                          // 233
  "CreateDatabasePartitionGroup",              // 234
  "CreateEventMonitor",                        // 235
  "CreateFunctionMapping",                     // 236
  "",                                          // 237
  "CreateMethod",                              // 238
  "CreateNickname",                            // 239
  "CreateServer",                              // 240
  "CreateTransform",                           // 241
  "CreateType",                                // 242
  "CreateTypeMapping",                         // 243
  "CreateUserMapping",                         // 244
  "CreateWrapper",                             // 245
  "AlterBufferpool",                           // 246
  "AlterDatabasePartitionGroup",               // 247
  "AlterMethod",                               // 248
  "AlterNickname",                             // 249
  "AlterServer",                               // 250
  "AlterUserMapping",                          // 251
  "AlterWrapper",                              // 252
  "DropAlias",                                 // 253
  "DropBufferpool",                            // 254
  "DropEventMonitor",                          // 255
  "DropFunctionMapping",                       // 256
  "",                                          // 257
  "DropMethod",                                // 258
  "DropNickname",                              // 259
  "DropDatabasePartitionGroup",                // 260
  "DropSchema",                                // 261
  "DropServer",                                // 262
  "DropTableHierarchy",                        // 263
  "DropTransform",                             // 264
  "DropTypeMapping",                           // 265
  "DropUserMapping",                           // 266
  "DropViewHierarchy",                         // 267
  "DropWrapper",                               // 268
  "CreateLibrary",                             // 269
  "PurgeTable",                                // 270
  "PurgeIndex",                                // 271
  "PurgeRecyclebin",                           // 272
  "PurgeDba_recyclebin",                       // 273
  "PurgeTablespace",                           // 274
  "AssociateStatistics",                       // 275
  "DisassociateStatistics",                    // 276
  "AlterCluster",                              // 277
  "AlterDimension",                            // 278
  "AlterJava",                                 // 279
  "AlterMaterializedView",                     // 280
  "AlterMaterializedViewLog",                  // 281
  "AlterResourceCost",                         // 282
  "DropDatabaseLink",                          // 283
  "DropMaterializedView",                      // 284
  "DropMaterializedViewLog",                   // 285
  "DropPackageBody",                           // 286
  "DropTypeBody",                              // 287
  "CreatePackage",                             // 288
  "CreatePackageBody",                         // 289
  "CreateTypeBody",                            // 290
  "SqlPlus",                                   // 291
  "Slash",                                     // 292
  "FenkRegion",                                // 293
  "UserBatch",                                 // 294
  "ZK7Pragma",                                 // 295
  "DisableTrigger",                            // 296
  "EnableTrigger",                             // 297
  "ExecuteAs",                                 // 298
  "AddSignature",                              // 299
  "Receive",                                   // 300
  "Try",                                       // 301
  "BackupCertificate",                         // 302
  "BackupMasterKey",                           // 303
  "BackupServiceMasterKey",                    // 304
  "BackupTransaction",                         // 305
  "RestoreMasterKey",                          // 306
  "RestoreRewindonly",                         // 307
  "RestoreServiceMasterKey",                   // 308
  "BeginConversationTimer",                    // 309
  "BeginDialogConversation",                   // 310
  "CloseMasterKey",                            // 311
  "CloseSymmetricKey",                         // 312
  "EndConversation",                           // 313
  "Except",                                    // 314
  "Intercept",                                 // 315
  "GetConversationGroup",                      // 316
  "KillQueryNotificationSubscription",         // 317
  "KillStatsJob",                              // 318
  "MoveConversation",                          // 319
  "OpenMasterKey",                             // 320
  "OpenSymmetricKey",                          // 321
  "Revert",                                    // 322
  "SendOnConversation",                        // 323
  "AlterApplicationRole",                      // 324
  "AlterAssembly",                             // 325
  "AlterAsymmetricKey",                        // 326
  "AlterAuthorization",                        // 327
  "AlterCertificate",                          // 328
  "AlterCredential",                           // 329
  "AlterEndpoint",                             // 330
  "AlterFulltextCatalog",                      // 331
  "AlterFulltextIndex",                        // 332
  "AlterLogin",                                // 333
  "AlterMasterKey",                            // 334
  "AlterMessageType",                          // 335
  "AlterPartitionFunction",                    // 336
  "AlterPartitionScheme",                      // 337
  "AlterQueue",                                // 338
  "",                                          // 339
  "AlterRoute",                                // 340
  "AlterSchema",                               // 341
  "AlterService",                              // 342
  "AlterServiceMasterKey",                     // 343
  "AlterSymmetricKey",                         // 344
  "AlterXmlSchemaCollection",                  // 345
  "CreateAggregate",                           // 346
  "",                                          // 347
  "",                                          // 348
  "CreateAsymmetricKey",                       // 349
  "CreateCertificate",                         // 350
  "CreateContract",                            // 351
  "CreateCredential",                          // 352
  "CreateEndpoint",                            // 353
  "CreateEventNotification",                   // 354
  "CreateFulltextCatalog",                     // 355
  "CreateFulltextIndex",                       // 356
  "CreateLogin",                               // 357
  "CreateMasterKey",                           // 358
  "CreateMessageType",                         // 359
  "CreatePartitionFunction",                   // 360
  "CreatePartitionScheme",                     // 361
  "CreateQueue",                               // 362
  "CreateRemoteServiceBinding",                // 363
  "CreateRoute",                               // 364
  "CreateService",                             // 365
  "CreateSymmetricKey",                        // 366
  "CreateXmlSchemaCollection",                 // 367
  "DropAggregate",                             // 368
  "DropApplicationRole",                       // 369
  "DropAssembly",                              // 370
  "DropAsymmetricKey",                         // 371
  "DropCertificate",                           // 372
  "DropContract",                              // 373
  "DropCredential",                            // 374
  "DropEndpoint",                              // 375
  "DropEventNotification",                     // 376
  "DropFulltextCatalog",                       // 377
  "DropFulltextIndex",                         // 378
  "DropLogin",                                 // 379
  "DropMasterKey",                             // 380
  "DropMessageType",                           // 381
  "DropPartitionFunction",                     // 382
  "DropPartitionScheme",                       // 383
  "DropQueue",                                 // 384
  "DropRemoteServiceBinding",                  // 385
  "DropRoute",                                 // 386
  "DropService",                               // 387
  "DropSymmetricKey",                          // 388
  "DropXmlSchemaCollection",                   // 389
  "BeginDialog",                               // 390
  "DeclareXmlnamespaces",                      // 391
  "LoadDatabase",                              // 392
  "LoadFilelistonly",                          // 393
  "LoadHeaderonly",                            // 394
  "LoadLabelonly",                             // 395
  "LoadLog",                                   // 396
  "LoadMasterKey",                             // 397
  "LoadRewindonly",                            // 398
  "LoadServiceMasterKey",                      // 399
  "LoadTransaction",                           // 400
  "LoadVerifyonly",                            // 401
  "Raiserror",                                 // 402
  "RestoreTransaction",                        // 403
  "Readtext",                                  // 404
  "Updatetext",                                // 405
  "Writetext",                                 // 406
  "DropSignature",                             // 407
  "CreateAuxiliaryTable",                      // 408
  "CreateStogroup",                            // 409
  "DropStogroup",                              // 410
  "AllocateCursor",                            // 411
  "BeginDeclare",                              // 412
  "EndDeclare",                                // 413
  "GetDiagnostics",                            // 414
  "HoldLocator",                               // 415
  "LabelOn",                                   // 416
  "Whenever",                                  // 417
  "ChangeSubsysCmd",                           // 418
  "DisplayArchive",                            // 419
  "DisplayBufferpool",                         // 420
  "DisplayDatabase",                           // 421
  "DisplayDdf",                                // 422
  "DisplayFunction",                           // 423
  "DisplayGroup",                              // 424
  "DisplayGroupbufferpool",                    // 425
  "DisplayLocation",                           // 426
  "DisplayLog",                                // 427
  "DisplayProcedure",                          // 428
  "DisplayRlimit",                             // 429
  "DisplayThread",                             // 430
  "DisplayTrace",                              // 431
  "DisplayUtility",                            // 432
  "SsrCmd",                                    // 433
  "StartIrlmproc",                             // 434
  "StartDatabase",                             // 435
  "StartDb2",                                  // 436
  "StartDdf",                                  // 437
  "StartFunction",                             // 438
  "StartProcedure",                            // 439
  "StartRlimit",                               // 440
  "StartTrace",                                // 441
  "StopIrlmproc",                              // 442
  "StopDatabase",                              // 443
  "StopDb2",                                   // 444
  "StopDdf",                                   // 445
  "StopFunction",                              // 446
  "StopProcedure",                             // 447
  "StopRlimit",                                // 448
  "StopTrace",                                 // 449
  "TraceSetCmd",                               // 450
  "AlterUtilityCmd",                           // 451
  "DsncCics",                                  // 452
  "DsncDisconnect",                            // 453
  "DsncDisplay",                               // 454
  "DsncModify",                                // 455
  "DsncStop",                                  // 456
  "DsncStrt",                                  // 457
  "DsncInput",                                 // 458
  "FreePackageCmd",                            // 459
  "FreePlanCmd",                               // 460
  "ModifyIrlmprocCmd",                         // 461
  "ModifyTraceCmd",                            // 462
  "RebindPackage",                             // 463
  "RebindPlan",                                // 464
  "RebindTrigger",                             // 465
  "RecoverBsds",                               // 466
  "RecoverIndoubt",                            // 467
  "RecoverPostponed",                          // 468
  "ResetGenericlu",                            // 469
  "ResetIndoubt",                              // 470
  "ArchiveCmd",                                // 471
  "BindCmd",                                   // 472
  "CancelCmd",                                 // 473
  "DclgenCmd",                                 // 474
  "DsnCmd",                                    // 475
  "DsnhCmd",                                   // 476
  "EndCmd",                                    // 477
  "Runcmd",                                    // 478
  "SpufiCmd",                                  // 479
  "SubsysCmd",                                 // 480
  "TermCmd",                                   // 481
  "TraceCmd",                                  // 482
  "BackupSystem",                              // 483
  "Catenfm",                                   // 484
  "Catmaint",                                  // 485
  "CheckData",                                 // 486
  "CheckIndex",                                // 487
  "CheckLob",                                  // 488
  "CopyUtl",                                   // 489
  "Copytocopy",                                // 490
  "Diagnose",                                  // 491
  "ExecUtl",                                   // 492
  "Listdef",                                   // 493
  "LoadUtl",                                   // 494
  "Mergecopy",                                 // 495
  "ModifyRecovery",                            // 496
  "ModifyStatistics",                          // 497
  "Options",                                   // 498
  "Quiesce",                                   // 499
  "Rebuild",                                   // 500
  "RecoverUtl",                                // 501
  "Reorg",                                     // 502
  "ReorgTablespace",                           // 503
  "Repair",                                    // 504
  "Report",                                    // 505
  "RestoreSystem",                             // 506
  "RunstatsIndex",                             // 507
  "RunstatsTablespace",                        // 508
  "Stospace",                                  // 509
  "Template",                                  // 510
  "UnloadUtl",                                 // 511
  "ChangeSubsysIms",                           // 512
  "DisplayIms",                                // 513
  "SsrIms",                                    // 514
  "StartIms",                                  // 515
  "StopIms",                                   // 516
  "TraceSetIms",                               // 517
  "ActivateDb",                                // 518
  "ArchiveLog",                                // 519
  "Attach",                                    // 520
  "Autoconfigure",                             // 521
  "CatalogOdbcDataSource",                     // 522
  "CatalogAppcNode",                           // 523
  "CatalogLocalNode",                          // 524
  "CatalogNetbiosNode",                        // 525
  "CatalogNamedPipeNode",                      // 526
  "CatalogTcpipNode",                          // 527
  "CatalogAppnNode",                           // 528
  "CatalogDatabase",                           // 529
  "CatalogDscDatabase",                        // 530
  "CatalogLdapDatabase",                       // 531
  "CatalogLdapNode",                           // 532
  "AddContact",                                // 533
  "AddContactGroup",                           // 534
  "AddDatalinksManager",                       // 535
  "AddDbpartitionnum",                         // 536
  "Db2start",                                  // 537
  "Db2stop",                                   // 538
  "DeactivateDatabase",                        // 539
  "Deregister",                                // 540
  "Detach",                                    // 541
  "DropContact",                               // 542
  "DropContactGroup",                          // 543
  "DropDatalinksManager",                      // 544
  "DropDbpartitionnumVerify",                  // 545
  "DropToolCatalog",                           // 546
  "CreateToolsCatalog",                        // 547
  "ChangeDatabaseComment",                     // 548
  "ChangeIsolationLevel",                      // 549
  "ChangeSqlisl",                              // 550
  "Edit",                                      // 551
  "Echo",                                      // 552
  "Export",                                    // 553
  "ForceApplication",                          // 554
  "GetAdminCfg",                               // 555
  "GetAlertCfg",                               // 556
  "GetAuthorizations",                         // 557
  "GetCliCfg",                                 // 558
  "GetConnectionState",                        // 559
  "GetContactgroup",                           // 560
  "GetContactgroups",                          // 561
  "GetContacts",                               // 562
  "GetDBCfg",                                  // 563
  "GetDBMCfg",                                 // 564
  "GetDBMMonitor",                             // 565
  "GetDescriptionForHealthIndicator",          // 566
  "GetHealthSnapshot",                         // 567
  "GetInstance",                               // 568
  "GetMonitorSwitches",                        // 569
  "GetHealthNotificationContactList",          // 570
  "GetRecommendationsForHealthIndicator",      // 571
  "GetRoutine",                                // 572
  "GetSnapshot",                               // 573
  "Help",                                      // 574
  "History",                                   // 575
  "Import",                                    // 576
  "InitializeTape",                            // 577
  "Inspect",                                   // 578
  "ListActiveDB",                              // 579
  "ListApplications",                          // 580
  "ListCommandOpt",                            // 581
  "ListDatalinksManagers",                     // 582
  "ListDatabaseDirectory",                     // 583
  "ListDatabasePartitionGroups",               // 584
  "ListDbpartitionnums",                       // 585
  "ListDcsApplications",                       // 586
  "ListDcsDirectory",                          // 587
  "ListDrdaIndoubtTransactions",               // 588
  "ListHistory",                               // 589
  "ListIndoubtTransactions",                   // 590
  "ListNodeDirectory",                         // 591
  "ListOdbcDataSources",                       // 592
  "ListPackagesTables",                        // 593
  "ListTablespaceContainers",                  // 594
  "ListTablespaces",                           // 595
  "ListUtilities",                             // 596
  "Load",                                      // 597
  "LoadQuery",                                 // 598
  "MigrateDatabase",                           // 599
  "Ping",                                      // 600
  "Precompile",                                // 601
  "",                                          // 602
  "PutRoutine",                                // 603
  "QueryClient",                               // 604
  "",                                          // 605
  "QuiesceTablespacesForTable",                // 606
  "Quit",                                      // 607
  "Rebind",                                    // 608
  "Reconcile",                                 // 609
  "RecoverDatabase",                           // 610
  "RedistributeDatabasePartitionGroup",        // 611
  "RefreshLdap",                               // 612
  "ResetAdminCfg",                             // 613
  "ResetAlertCfg",                             // 614
  "ResetDbCfg",                                // 615
  "ResetDbManagerCfg",                         // 616
  "ResetMonitor",                              // 617
  "RestartDatabase",                           // 618
  "",                                          // 619
  "RewindTape",                                // 620
  "RollforwardDatabase",                       // 621
  "Runstats",                                  // 622
  "StartHadr",                                 // 623
  "StopHadr",                                  // 624
  "TakeoverHadr",                              // 625
  "Terminate",                                 // 626
  "UncatalogDatabase",                         // 627
  "UncatalogDscDatabase",                      // 628
  "UncatalogOdbcDataSource",                   // 629
  "Unquiesce",                                 // 630
  "UpdateAdminCfg",                            // 631
  "UpdateAlertCfg",                            // 632
  "UpdateAlternateServerForDatabase",          // 633
  "UpdateCliCfg",                              // 634
  "UpdateCommandOptions",                      // 635
  "UpdateContact",                             // 636
  "UpdateContactgroup",                        // 637
  "UpdateDBCfg",                               // 638
  "UpdateDBMCfg",                              // 639
  "UpdateHealthNotificationContactList",       // 640
  "UpdateHistory",                             // 641
  "UpdateLdapNode",                            // 642
  "UpdateMonitorSwitches",                     // 643
  "",                                          // 644
  "UncatalogNode",                             // 645
  "AlterEvent",                                // 646
  "CreateEvent",                               // 647
  "CreateLogfileGroup",                        // 648
  "DropEvent",                                 // 649
  "InstallPlugin",                             // 650
  "UninstallPlugin",                           // 651
  "RenameDatabase",                            // 652
  "RenameUser",                                // 653
  "XAtransactionStmt",                         // 654
  "CreateRestorePoint",                        // 655
  "DropRestorePoint",                          // 656
  "AlterEventStmt",                            // 657
  "AlterRemoteServiceBinding",                 // 658
  "AlterStogroup",                             // 659
  "BatchParameterDeclaration",                 // 660
  "BreakStmt",                                 // 661
  "ChangeMaster",                              // 662
  "ContinueStmt",                              // 663
  "CreateApplicationRole",                     // 664
  "CreateAssembly",                            // 665
  "CreateEventStmt",                           // 666
  "CreateIndexExtension",                      // 667
  "CreateLableStmt",                           // 668
  "CreateMasterKeyEncryption",                 // 669
  "",                                          // 670
  "CreateSchemaAuthorization",                 // 671
  "",                                          // 672
  "CursorBody",                                // 673
  "",                                          // 674
  "CursorForStmt",                             // 675
  "",                                          // 676
  "DropIndexExtension",                        // 677
  "FlashPackageStmt",                          // 678
  "FlushEventMonitorStmt",                     // 679
  "ForStmt",                                   // 680
  "FreeLocatorStmt",                           // 681
  "InstallPluginStmt",                         // 682
  "IterateStmt",                               // 683
  "LeaveStmt",                                 // 684
  "LoadDataFromMaster",                        // 685
  "LoadDataInfile",                            // 686
  "LoadIndexIntoCache",                        // 687
  "PackageBody",                               // 688
  "PackageSpec",                               // 689
  "Purge",                                     // 690
  "Reconfigure",                               // 691
  "RefreshTableStmt",                          // 692
  "RepeatUntilStmt",                           // 693
  "RevertStmt",                                // 694
  "SelectAssign",                              // 695
  "Start",                                     // 696
  "Stop",                                      // 697
  "",                                          // 698
  "UninstallPluginStmt",                       // 699
  "KillQueryNotification",                     // 700
  "OpenMasterKeyDecryption",                   // 701
  "CreateSecurityLabel",                       // 702
  "CreateSecurityLabelComponent",              // 703
  "CreateSecurityPolicy",                      // 704
  "TransferOwnership",                         // 705
  "DropSecurityLabelComponent",                // 706
  "DropSecurityLabel",                         // 707
  "DropSecurityPolicy",                        // 708
  "DropXSRObject",                             // 709
  "AlterXSRObject",                            // 710
  "AddXMLSchemaDoc",                           // 711
  "CompleteXMLSchema",                         // 712
  "DecomposeXMLDoc",                           // 713
  "ReorgIndexTable",                           // 714
  "ReorgChk",                                  // 715
  "Register",                                  // 716
  "RegisterXMLSchema",                         // 717
  "RegisterXSRObject",                         // 718
  "DiskInit",                                  // 719
  "CreateCast",                                // 720
  "CreateConversion",                          // 721
  "CreateDomain",                              // 722
  "CreateGroup",                               // 723
  "CreateLanguage",                            // 724
  "CreateOperatorClass",                       // 725
  "AlterAggregate",                            // 726
  "AlterConversion",                           // 727
  "AlterDomain",                               // 728
  "AlterLanguage",                             // 729
  "AlterOperatorClass",                        // 730
  "AlterGroup",                                // 731
  "DropCast",                                  // 732
  "DropConversion",                            // 733
  "DropDomain",                                // 734
  "DropGroup",                                 // 735
  "DropLanguage",                              // 736
  "DropOperatorClass",                         // 737
  "CreateExistingTable",                       // 738
  "CreatePlan",                                // 739
  "DiskMirror",                                // 740
  "DiskRefit",                                 // 741
  "DiskReinit",                                // 742
  "DiskRemirror",                              // 743
  "DiskResize",                                // 744
  "DiskUnmirror",                              // 745
  "MountDatabase",                             // 746
  "UnmountDatabase",                           // 747
  "OnlineDatabase",                            // 748
  "QuiesceDatabase",                           // 749
  "PrepareTransaction",                        // 750
  "ClusterTable",                              // 751
  "CopyTable",                                 // 752
  "SybaseClear",                               // 753
  "SybaseConfigure",                           // 754
  "SybaseExit",                                // 755
  "SybaseInput",                               // 756
  "SybaseOutput",                              // 757
  "SybaseParameters",                          // 758
  "SybaseRead",                                // 759
  "SybaseSetConnection",                       // 760
  "SybaseSetOption",                           // 761
  "SybaseStartLogging",                        // 762
  "SybaseStopLogging",                         // 763
  "SybaseSystem",                              // 764
  "LoadLibrary",                               // 765
  "Reindex",                                   // 766
  "Listen",                                    // 767
  "Notify",                                    // 768
  "AlterLogfileGroup",                         // 769
  "DropLogfileGroup",                          // 770
  "Unlisten",                                  // 771
  "Vacuum",                                    // 772
  "PruneHistory",                              // 773
  "PruneLogfile",                              // 774
  "UpdateAlternateServerForLdapDatabase",      // 775
  "SetClient",                                 // 776
  "SetRuntimeDegree",                          // 777
  "SetTablespaceContainers",                   // 778
  "SetTapePosition",                           // 779
  "SetUtilImpactPriority",                     // 780
  "SetWrite",                                  // 781
  "UncatalogLdapDatabase",                     // 782
  "UncatalogLdapNode",                         // 783
  "CatalogTcpip4Node",                         // 784
  "CatalogTcpip6Node",                         // 785
  "Print",                                     // 786
  "Xquery",                                    // 787
  "Function",                                  // 788
  "Procedure",                                 // 789
  "Package",                                   // 790
  "AlterFlashbackArchive",                     // 791
  "CreateFlashbackArchive",                    // 792
  "DropFlashbackArchive",                      // 793
  "SignalStmt",                                // 794
  "AlterBrokerPriority",                       // 795
  "AlterCryptographicProvider",                // 796
  "AlterDatabaseEncryptionKey",                // 797
  "AlterEventSession",                         // 798
  "AlterResourceGovernor",                     // 799
  "AlterWorkloadGroup",                        // 800
  "CreateBrokerPriority",                      // 801
  "CreateCryptographicProvider",               // 802
  "CreateDatabaseEncryptionKey",               // 803
  "CreateEventSession",                        // 804
  "AlterResourcePool",                         // 805
  "CreateWorkloadGroup",                       // 806
  "DropBrokerPriority",                        // 807
  "DropCryptographicProvider",                 // 808
  "DropDatabaseEncryptionKey",                 // 809
  "DropEventSession",                          // 810
  "DropResourcePool",                          // 811
  "DropWorkloadGroup",                         // 812
  "AccessCmd",                                 // 813
  "RefreshCmd",                                // 814
  "StopProfileCmd",                            // 815
  "SetArchiveCmd",                             // 816
  "SetLogCmd",                                 // 817
  "SetSysparmCmd",                             // 818
  "DisplayProfileCmd",                         // 819
  "StartProfileCmd",                           // 820
  "CreateDatabaseAuditSpecification",          // 821
  "DropDatabaseAuditSpecification",            // 822
  "AlterDatabaseAuditSpecification",           // 823
  "CreateResourcePool",                        // 824
  "AllocateChannel",                           // 825
  "AdviseFailure",                             // 826
  "Catalog",                                   // 827
  "Convert",                                   // 828
  "CreateCatalog",                             // 829
  "CreateScript",                              // 830
  "Crosscheck",                                // 831
  "DeleteScript",                              // 832
  "DropCatalog",                               // 833
  "Duplicate",                                 // 834
  "ExecuteScript",                             // 835
  "Exit",                                      // 836
  "Host",                                      // 837
  "Configure",                                 // 838
  "ImportCatalog",                             // 839
  "ListBackup",                                // 840
  "PrintScript",                               // 841
  "Recover",                                   // 842
  "RegisterDatabase",                          // 843
  "ReleaseChannel",                            // 844
  "RepairFailure",                             // 845
  "ReplaceScript",                             // 846
  "ResetDatabase",                             // 847
  "Restore",                                   // 848
  "ResyncCatalog",                             // 849
  "RMan",                                      // 850
  "Run",                                       // 851
  "Send",                                      // 852
  "Spool",                                     // 853
  "Sql",                                       // 854
  "Startup",                                   // 855
  "Switch",                                    // 856
  "TransportTablespace",                       // 857
  "Unregister",                                // 858
  "UpgradeCatalog",                            // 859
  "Validate",                                  // 860
  "DuplicateDatabase",                         // 861
  "RunScript",                                 // 862
  "List",                                      // 863
  "Copy",                                      // 864
  "Replicate",                                 // 865
  "SetLimit",                                  // 866
  "Debug",                                     // 867
  "Type",                                      // 868
  "TypeBody",                                  // 869
  "AlterAuditPolicy",                          // 870
  "CreateHistogramTemplate",                   // 871
  "AlterHistogramTemplate",                    // 872
  "DropHistogramTemplate",                     // 873
  "AlterSecurityLabelComponent",               // 874
  "AlterSecurityPolicy",                       // 875
  "CreateAuditPolicy",                         // 876
  "DropAuditPolicy",                           // 877
  "CreateServiceClass",                        // 878
  "AlterServiceClass",                         // 879
  "DropServiceClass",                          // 880
  "CreateThreshold",                           // 881
  "AlterThreshold",                            // 882
  "DropThreshold",                             // 883
  "",                                          // 884
  "",                                          // 885
  "",                                          // 886
  "",                                          // 887
  "",                                          // 888
  "",                                          // 889
  "QD_Sync",                                   // 890
  "SetIntegrity",                              // 891
  "",                                          // 892
  "",                                          // 893
  "",                                          // 894
  "",                                          // 895
  "",                                          // 896
  "",                                          // 897
  "",                                          // 898
  "",                                          // 899
  "Undefined",                                 // 900
  "",                                          // 901
  "",                                          // 902
  "",                                          // 903
  "",                                          // 904
  "",                                          // 905
  "",                                          // 906
  "",                                          // 907
  "",                                          // 908
  "",                                          // 909
  "DbccFreeDll",                               // 910
  "DbccCheckalloc",                            // 911
  "DbccCheckcatalog",                          // 912
  "",                                          // 913
  "",                                          // 914
  "",                                          // 915
  "",                                          // 916
  "",                                          // 917
  "",                                          // 918
  "",                                          // 919
  "",                                          // 920
  "",                                          // 921
  "",                                          // 922
  "",                                          // 923
  "",                                          // 924
  "",                                          // 925
  "",                                          // 926
  "",                                          // 927
  "",                                          // 928
  "",                                          // 929
  "",                                          // 930
  "",                                          // 931
  "",                                          // 932
  "",                                          // 933
  "",                                          // 934
  "",                                          // 935
  "",                                          // 936
  "",                                          // 937
  "",                                          // 938
  "",                                          // 939
  "",                                          // 940
  "",                                          // 941
  "",                                          // 942
  "",                                          // 943
  "",                                          // 944
  "",                                          // 945
  "",                                          // 946
  "",                                          // 947
  "",                                          // 948
  "",                                          // 949
  "",                                          // 950
  "",                                          // 951
  "",                                          // 952
  "",                                          // 953
  "",                                          // 954
  "",                                          // 955
  "",                                          // 956
  "",                                          // 957
  "",                                          // 958
  "",                                          // 959
  "Set_next",                                  // 960
  "CreateTrustedContext",                      // 961
  "AlterTrustedContext",                       // 962
  "DropTrustedContext",                        // 963
  "DbccCheckconstraints",                      // 964
  "DbccCheckdb",                               // 965
  "DbccCheckfilegroup",                        // 966
  "DbccCheckident",                            // 967
  "DbccCleantable",                            // 968
  "DbccConcurrencyviolation",                  // 969
  "DbccDbreindex",                             // 970
  "DbccDbrepair",                              // 971
  "DbccDropcleanbuffers",                      // 972
  "DbccFlushprocindb",                         // 973
  "DbccFreeproccache",                         // 974
  "DbccFreesessioncache",                      // 975
  "DbccFreesystemcache",                       // 976
  "DbccIndexdefrag",                           // 977
  "DbccInputbuffer",                           // 978
  "DbccLoginfo",                               // 979
  "DbccMemorystatus",                          // 980
  "DbccMemusage",                              // 981
  "DbccNewalloc",                              // 982
  "DbccOpentran",                              // 983
  "DbccOutputbuffer",                          // 984
  "DbccPerfmon",                               // 985
  "DbccPintable",                              // 986
  "DbccProccache",                             // 987
  "DbccShow_statistics",                       // 988
  "DbccShowcontig",                            // 989
  "DbccShowfilestats",                         // 990
  "DbccShrinkdatabase",                        // 991
  "DbccShrinkfile",                            // 992
  "DbccSqlperf",                               // 993
  "DbccTextall",                               // 994
  "DbccTextalloc",                             // 995
  "DbccTraceoff",                              // 996
  "DbccTraceon",                               // 997
  "DbccUnpintable",                            // 998
  "DbccUpdateusage",                           // 999
  "DbccUseroptions",                           // 1000
  "DbccTracestatus",                           // 1001
  "Integrity",                                 // 1002
  "CreateWorkActionSet",                       // 1003
  "AlterWorkActionSet",                        // 1004
  "DropWorkActionSet",                         // 1005
  "CreateWorkClassSet",                        // 1006
  "AlterWorkClassSet",                         // 1007
  "DropWorkClassSet",                          // 1008
  "CreateWorkload",                            // 1009
  "AlterWorkload",                             // 1010
  "DropWorkload",                              // 1011
  "DbccChecktable",                            // 1012
  "DbccHelp",                                  // 1013
  "CreateVariable",                            // 1014
  "DropVariable",                              // 1015
  "DbccCachestats",                            // 1016
  "DbccErrorlog",                              // 1017
  "DbccPage",                                  // 1018
  "DbccSqlmgrstats",                           // 1019
  "Exchange",                                  // 1020
  "AlterFulltextStoplist",                     // 1021
  "CreateFulltextStoplist",                    // 1022
  "DropFulltextStoplist",                      // 1023
  "AlterServerAudit",                          // 1024
  "CreateServerAudit",                         // 1025
  "DropServerAudit",                           // 1026
  "AlterServerAuditSpecification",             // 1027
  "CreateServerAuditSpecification",            // 1028
  "DropServerAuditSpecification",              // 1029
  "Batch",                                     // 1030
  "DbccAddinstance",                           // 1031
  "DbccSetinstance",                           // 1032
  "DbccIncrementinstance",                     // 1033
  "DbccDeleteinstance",                        // 1034
  "DbccActivecursors",                         // 1035
  "DbccAddextendedproc",                       // 1036
  "DbccAdduserobject",                         // 1037
  "DbccAuditevent",                            // 1038
  "DbccAutopilot",                             // 1039
  "DbccBalancefactor",                         // 1040
  "DbccBufcount",                              // 1041
  "DbccBuffer",                                // 1042
  "DbccBytes",                                 // 1043
  "DbccCacheprofile",                          // 1044
  "DbccCallfulltext",                          // 1045
  "DbccCheckdbts",                             // 1046
  "DbccCheckprimaryfile",                      // 1047
  "DbccClearspacecaches",                      // 1048
  "DbccCollectstats",                          // 1049
  "DbccConfig",                                // 1050
  "DbccCursorstats",                           // 1051
  "DbccDbinfo",                                // 1052
  "DbccDbrecover",                             // 1053
  "DbccDbreindexall",                          // 1054
  "DbccDbtable",                               // 1055
  "DbccDebugbreak",                            // 1056
  "DbccDetachdb",                              // 1057
  "DbccDropextendedproc",                      // 1058
  "DbccDropuserobject",                        // 1059
  "DbccDumptrigger",                           // 1060
  "DbccExtentinfo",                            // 1061
  "DbccFileheader",                            // 1062
  "DbccFixallocation",                         // 1063
  "DbccFlush",                                 // 1064
  "DbccFreeze_io",                             // 1065
  "DbccGetvalue",                              // 1066
  "DbccIcecapquery",                           // 1067
  "DbccInd",                                   // 1068
  "DbccInvalidate_textptr",                    // 1069
  "DbccInvalidate_textptr_objid",              // 1070
  "DbccIotrace",                               // 1071
  "DbccLatch",                                 // 1072
  "DbccLock",                                  // 1073
  "DbccLockobjectschema",                      // 1074
  "DbccMatview",                               // 1075
  "DbccMemobjlist",                            // 1076
  "DbccMemorymap",                             // 1077
  "DbccMemospy",                               // 1078
  "DbccMonitorevents",                         // 1079
  "DbccNo_textptr",                            // 1080
  "DbccPerflog",                               // 1081
  "DbccPglinkage",                             // 1082
  "DbccProcbuf",                               // 1083
  "DbccPrtipage",                              // 1084
  "DbccPss",                                   // 1085
  "DbccReadpage",                              // 1086
  "DbccRebuild_log",                           // 1087
  "DbccRenamecolumn",                          // 1088
  "DbccResource",                              // 1089
  "DbccRow_lock",                              // 1090
  "DbccRuleoff",                               // 1091
  "DbccRuleon",                                // 1092
  "DbccSetcpuweight",                          // 1093
  "DbccSetioweight",                           // 1094
  "DbccShowdbaffinity",                        // 1095
  "DbccShowoffrules",                          // 1096
  "DbccShowonrules",                           // 1097
  "DbccShowtableaffinity",                     // 1098
  "DbccShowtext",                              // 1099
  "DbccShowweights",                           // 1100
  "DbccStackdump",                             // 1101
  "DbccTape_control",                          // 1102
  "DbccTec",                                   // 1103
  "DbccThaw_io",                               // 1104
  "DbccUpgradedb",                             // 1105
  "DbccUsagegovernor",                         // 1106
  "DbccUseplan",                               // 1107
  "DbccWakeup",                                // 1108
  "DbccWritepage",                             // 1109
  "DbccDes",                                   // 1110
  "DbccLog",                                   // 1111
  "CreateModule",                              // 1112
  "DropModule",                                // 1113
  "AlterModule",                               // 1114
  "UpgradeDatabase",                           // 1115
  "UpdateXMLschema",                           // 1116
  "SetServeroutput",                           // 1117
  "SetWorkload",                               // 1118
  "AlterDatabaseLink",                         // 1119
  "CreateEdition",                             // 1120
  "DropEdition",                               // 1121
  "SetSqlcompat",                              // 1122
  "AlterDefaultPrivileges",                    // 1123
  "AlterForeignDataWrapper",                   // 1124
  "AlterLargeObject",                          // 1125
  "AlterOperatorFamily",                       // 1126
  "AlterTextSearch",                           // 1127
  "CreateForeignDataWrapper",                  // 1128
  "CreateOperatorFamily",                      // 1129
  "CreateTextSearch",                          // 1130
  "DiscardSessionState",                       // 1131
  "DropForeignDataWrapper",                    // 1132
  "DropOperatorFamily",                        // 1133
  "DropOwned",                                 // 1134
  "DropTextSearch",                            // 1135
  "ReassignOwned",                             // 1136
  "SetConstraints",                            // 1137
  "SetSessionAuthorization",                   // 1138
  "QD_Fenkdb2",                                // 1139
  "AlterHistoryConfiguration",                 // 1140
  "AlterSynonym",                              // 1141
  "AlterViewsOn",                              // 1142
  "CreateHistoryConfiguration",                // 1143
  "DropConnection",                            // 1144
  "DropHistoryConfiguration",                  // 1145
  "DropSession",                               // 1146
  "GenerateStatistics",                        // 1147
  "NzsqlCommand",                              // 1148
  "ResetVariable",                             // 1149
  "Extract",                                   // 1150
  "CreateCategory",                            // 1151
  "CreateCohort",                              // 1152
  "CreateCryptoKey",                           // 1153
  "CreateKeystore",                            // 1154
  "CreateSequrityLevel",                       // 1155
  "AlterCategory",                             // 1156
  "AlterCohort",                               // 1157
  "AlterKeystore",                             // 1158
  "AlterLibrary",                              // 1159
  "AlterSequrityLevel",                        // 1160
  "DropCategory",                              // 1161
  "DropCohort",                                // 1162
  "DropCryptoKey",                             // 1163
  "DropKeystore",                              // 1164
  "DropSequrityLevel",                         // 1165
  "AlterEncryptionKey",                        // 1166
  "CreateEncryptionKey",                       // 1167
  "DropEncryptionKey",                         // 1168
  "TransferTable",                             // 1169
  "TNSName",                                   // 1170
  "GroomTable",                                // 1171
  "AlterMask",                                 // 1172
  "AlterPermission",                           // 1173
  "CreateMask",                                // 1174
  "CreatePermission",                          // 1175
  "DropMask",                                  // 1176
  "DropPermission",                            // 1177
  "DbccUpgrade_object",                        // 1178
  "DbccNodetraceon",                           // 1179
  "DbccNodetraceoff",                          // 1180
  "DbccSet_scope_in_cluster",                  // 1181
  "DbccQuorum",                                // 1182
  "DbccSqltext",                               // 1183
  "DbccPrintolog",                             // 1184
  "DbccFlushstats",                            // 1185
  "DbccTraceflags",                            // 1186
  "DbccComplete_xact",                         // 1187
  "DbccIndexalloc",                            // 1188
  "DbccMonitor",                               // 1189
  "DbccRebuild_text",                          // 1190
  "DbccServerlimits",                          // 1191
  "DbccStackused",                             // 1192
  "DbccTablealloc",                            // 1193
  "DbccAddtempdb",                             // 1194
  "DbccCheckstorage",                          // 1195
  "DbccCheckverify",                           // 1196
  "DbccForget_xact",                           // 1197
  "DbccEngine",                                // 1198
  "DbccFix_text",                              // 1199
  "DbccPravailabletempdbs",                    // 1200
  "DbccReindex",                               // 1201
  "DbccTune",                                  // 1202
  "DbccCheckindex",                            // 1203
};

// Runs parallel to chunktype_name: an entry must stand at the same index in both tables, as with
// 22, "AlterTable" there and "Alter Table" here. The texts are written out by hand and cannot be
// derived by splitting the name at capitals: 2 is "no code", 75 turns "Stmt" into "Statement" and
// 295 stays "ZK7Pragma". ChunktypeByName does not search this table, so a display text with a
// space in it is not found there. Fewer entries than CHUNKTYPE_SLOTS would still compile and leave
// null pointers at the end; more would not compile.
const char* const friendly_chunktype_name[CHUNKTYPE_SLOTS] = {
  "bad_ID",                                    // 0
  "Unknown",                                   // 1
  "no code",                                   // 2
  "Block Comment",                             // 3
  "Dash Comment",                              // 4
  "Hash Comment",                              // 5
  "Alter Database",                            // 6
  "Alter Diskgroup",                           // 7
  "Alter Function",                            // 8
  "Alter Index",                               // 9
  "Alter Indextype",                           // 10
  "Alter Operator",                            // 11
  "Alter Outline",                             // 12
  "Alter Package",                             // 13
  "Alter Procedure",                           // 14
  "Alter Profile",                             // 15
  "Alter Role",                                // 16
  "Alter Rollback Segment",                    // 17
  "Alter Sequence",                            // 18
  "Alter Session",                             // 19
  "",                                          // 20
  "Alter System",                              // 21
  "Alter Table",                               // 22
  "Alter Tablespace",                          // 23
  "Alter Trigger",                             // 24
  "Alter Type",                                // 25
  "Alter User",                                // 26
  "Alter View",                                // 27
  "Analyze Cluster",                           // 28
  "Analyze Index",                             // 29
  "Analyze Table",                             // 30
  "Associate",                                 // 31
  "Audit",                                     // 32
  "Backup Database",                           // 33
  "Backup Log",                                // 34
  "Begin Transaction",                         // 35
  "Block",                                     // 36
  "Bulk Insert",                               // 37
  "Call",                                      // 38
  "Comment On",                                // 39
  "Commit",                                    // 40
  "Create Cluster",                            // 41
  "Create Context",                            // 42
  "Create Controlfile",                        // 43
  "Create Database",                           // 44
  "Create Database Link",                      // 45
  "Create Default",                            // 46
  "Create Dimension",                          // 47
  "Create Directory",                          // 48
  "Create Diskgroup",                          // 49
  "Create Function",                           // 50
  "Create Index",                              // 51
  "Create Indextype",                          // 52
  "Create Java",                               // 53
  "Create Operator",                           // 54
  "Create Outline",                            // 55
  "Create Pfile",                              // 56
  "Create Procedure",                          // 57
  "Create Profile",                            // 58
  "Create Role",                               // 59
  "Create Rollback Segment",                   // 60
  "Create Rule",                               // 61
  "Create Schema",                             // 62
  "Create Sequence",                           // 63
  "Create Materialized View",                  // 64
  "Create Materialized View Log",              // 65
  "Create Spfile",                             // 66
  "Create Statistics",                         // 67
  "Create Synonym",                            // 68
  "Create Table",                              // 69
  "Create Tablespace",                         // 70
  "Create Trigger",                            // 71
  "Create User",                               // 72
  "Create View",                               // 73
  "DBCC",                                      // 74
  "Deallocate Cursor Statement",               // 75
  "Deallocate Prepare Statement",              // 76
  "Declaration",                               // 77
  "Delete",                                    // 78
  "Disassociate",                              // 79
  "Drop Cluster",                              // 80
  "Drop Context",                              // 81
  "Drop Database",                             // 82
  "Drop Dblink",                               // 83
  "Drop Default",                              // 84
  "Drop Dimension",                            // 85
  "Drop Directory",                            // 86
  "Drop Diskgroup",                            // 87
  "Drop Function",                             // 88
  "Drop Index",                                // 89
  "Drop Indextype",                            // 90
  "Drop Java",                                 // 91
  "Drop Library",                              // 92
  "Drop Operator",                             // 93
  "Drop Outline",                              // 94
  "Drop Package",                              // 95
  "Drop Prepare Statement",                    // 96
  "Drop Procedure",                            // 97
  "Drop Profile",                              // 98
  "Drop Role",                                 // 99
  "Drop Rollback Segment",                     // 100
  "Drop Rule",                                 // 101
  "Drop Sequence",                             // 102
  "",                                          // 103
  "",                                          // 104
  "Drop Statistics",                           // 105
  "Drop Synonym",                              // 106
  "Drop Table",                                // 107
  "Drop Tablespace",                           // 108
  "Drop Trigger",                              // 109
  "Drop Type",                                 // 110
  "Drop User",                                 // 111
  "Drop View",                                 // 112
  "Explain",                                   // 113
  "Flashback Database",                        // 114
  "Flashback Table",                           // 115
  "Grant",                                     // 116
  "Insert",                                    // 117
  "",                                          // 118
  "",                                          // 119
  "",                                          // 120
  "Lock Table",                                // 121
  "Unlock Table",                              // 122
  "Merge",                                     // 123
  "",                                          // 124
  "",                                          // 125
  "",                                          // 126
  "",                                          // 127
  "",                                          // 128
  "",                                          // 129
  "Noaudit",                                   // 130
  "Prepare Statement",                         // 131
  "Purge Master Logs",                         // 132
  "Rename",                                    // 133
  "Restore Database",                          // 134
  "Restore Filelistonly",                      // 135
  "Restore Log",                               // 136
  "Revoke",                                    // 137
  "Rollback",                                  // 138
  "Savepoint",                                 // 139
  "Select",                                    // 140
  "Set",                                       // 141
  "Set Constraint",                            // 142
  "Set Role",                                  // 143
  "Truncate Cluster",                          // 144
  "Truncate Table",                            // 145
  "Update",                                    // 146
  "Update Statistics",                         // 147
  "Use Db",                                    // 148
  "Waitfor Statement",                         // 149
  "Do",                                        // 150
  "Handler",                                   // 151
  "Load Data",                                 // 152
  "Replace",                                   // 153
  "Explain Plan",                              // 154
  "Rename Table",                              // 155
  "Backup Table",                              // 156
  "Check Table",                               // 157
  "Checksum Table",                            // 158
  "Optimize Table",                            // 159
  "Repair Table",                              // 160
  "Restore Table",                             // 161
  "Cache Index",                               // 162
  "Flush",                                     // 163
  "Kill",                                      // 164
  "Load Index",                                // 165
  "Reset",                                     // 166
  "Show",                                      // 167
  "Describe",                                  // 168
  "Change",                                    // 169
  "Load Table",                                // 170
  "Start Slave",                               // 171
  "Stop Slave",                                // 172
  "Checkpoint",                                // 173
  "Deny",                                      // 174
  "Shutdown",                                  // 175
  "MySQL Help",                                // 176
  "MySQL Clear",                               // 177
  "MySQL Connect",                             // 178
  "MySQL Delimiter",                           // 179
  "MySQL Quit",                                // 180
  "MySQL Print",                               // 181
  "MySQL Prompt",                              // 182
  "MySQL Source",                              // 183
  "MySQL Status",                              // 184
  "MySQL Rehash",                              // 185
  "MySQL Notee",                               // 186
  "MySQL Tee",                                 // 187
  "MySQL Edit",                                // 188
  "MySQL Pager",                               // 189
  "MySQL Nopager",                             // 190
  "MySQL System",                              // 191
  "Assign Statement",                          // 192
  "Function Body",                             // 193
  "Procedure Spec",                            // 194
  "Procedure Body",                            // 195
  "Goto Statement",                            // 196
  "If Statement",                              // 197
  "Loop Statement",                            // 198
  "Open Statement",                            // 199
  "",                                          // 200
  "",                                          // 201
  "Set Transaction",                           // 202
  "Execute Statement",                         // 203
  "Null Statement",                            // 204
  "Pipe Row Statement",                        // 205
  "While Statement",                           // 206
  "For Loop Statement",                        // 207
  "Exit Statement",                            // 208
  "Raise Statement",                           // 209
  "Return Statement",                          // 210
  "Close Statement",                           // 211
  "",                                          // 212
  "Fetch Statement",                           // 213
  "Forall Statement",                          // 214
  "Case Statement",                            // 215
  "Label",                                     // 216
  "Restore Headeronly",                        // 217
  "Restore Labelonly",                         // 218
  "Restore Verifyonly",                        // 219
  "Shell Command",                             // 220
  "Flush Event Monitor",                       // 221
  "Flush Package Cache",                       // 222
  "Connect",                                   // 223
  "Disconnect",                                // 224
  "Include",                                   // 225
  "Free Locator",                              // 226
  "Refresh Table",                             // 227
  "Release Connection",                        // 228
  "Release Savepoint",                         // 229
  "Rename Index",                              // 230
  "Rename Tablespace",                         // 231
  "Create Alias",                              // 232
  "Create Bufferpool",                         // 233
  "Create Database Partition Group",           // 234
  "Create Event Monitor",                      // 235
  "Create Function Mapping",                   // 236
  "",                                          // 237
  "Create Method",                             // 238
  "Create Nickname",                           // 239
  "Create Server",                             // 240
  "Create Transform",                          // 241
  "Create Type",                               // 242
  "Create Type Mapping",                       // 243
  "Create User Mapping",                       // 244
  "Create Wrapper",                            // 245
  "Alter Bufferpool",                          // 246
  "Alter Database Partition Group",            // 247
  "Alter Method",                              // 248
  "Alter Nickname",                            // 249
  "Alter Server",                              // 250
  "Alter User Mapping",                        // 251
  "Alter Wrapper",                             // 252
  "Drop Alias",                                // 253
  "Drop Bufferpool",                           // 254
  "Drop Event Monitor",                        // 255
  "Drop Function Mapping",                     // 256
  "",                                          // 257
  "Drop Method",                               // 258
  "Drop Nickname",                             // 259
  "Drop Database Partition Group",             // 260
  "Drop Schema",                               // 261
  "Drop Server",                               // 262
  "Drop Table Hierarchy",                      // 263
  "Drop Transform",                            // 264
  "Drop Type Mapping",                         // 265
  "Drop User Mapping",                         // 266
  "Drop View Hierarchy",                       // 267
  "Drop Wrapper",                              // 268
  "Create Library",                            // 269
  "Purge Table",                               // 270
  "Purge Index",                               // 271
  "Purge Recyclebin",                          // 272
  "Purge Dba_recyclebin",                      // 273
  "Purge Tablespace",                          // 274
  "Associate Statistics",                      // 275
  "Disassociate Statistics",                   // 276
  "Alter Cluster",                             // 277
  "Alter Dimension",                           // 278
  "Alter Java",                                // 279
  "Alter Materialized View",                   // 280
  "Alter Materialized View Log",               // 281
  "Alter Resource Cost",                       // 282
  "Drop Database Link",                        // 283
  "Drop Materialized View",                    // 284
  "Drop Materialized View Log",                // 285
  "Drop Package Body",                         // 286
  "Drop Type Body",                            // 287
  "Create Package",                            // 288
  "Create Package Body",                       // 289
  "Create Type Body",                          // 290
  "Sql Plus",                                  // 291
  "Slash",                                     // 292
  "Fenk Region",                               // 293
  "User Batch",                                // 294
  "ZK7Pragma",                                 // 295
  "Disable Trigger",                           // 296
  "Enable Trigger",                            // 297
  "Execute As",                                // 298
  "Add Signature",                             // 299
  "Receive",                                   // 300
  "Try",                                       // 301
  "Backup Certificate",                        // 302
  "Backup Master Key",                         // 303
  "Backup Service Master Key",                 // 304
  "Backup Transaction",                        // 305
  "Restore Master Key",                        // 306
  "Restore Rewindonly",                        // 307
  "Restore Service Master Key",                // 308
  "Begin Conversation Timer",                  // 309
  "Begin Dialog Conversation",                 // 310
  "Close Master Key",                          // 311
  "Close Symmetric Key",                       // 312
  "End Conversation",                          // 313
  "Except",                                    // 314
  "Intercept",                                 // 315
  "Get Conversation Group",                    // 316
  "Kill Query Notification Subscription",      // 317
  "Kill Stats Job",                            // 318
  "Move Conversation",                         // 319
  "Open Master Key",                           // 320
  "Open Symmetric Key",                        // 321
  "Revert",                                    // 322
  "Send On Conversation",                      // 323
  "Alter Application Role",                    // 324
  "Alter Assembly",                            // 325
  "Alter Asymmetric Key",                      // 326
  "Alter Authorization",                       // 327
  "Alter Certificate",                         // 328
  "Alter Credential",                          // 329
  "Alter Endpoint",                            // 330
  "Alter Fulltext Catalog",                    // 331
  "Alter Fulltext Index",                      // 332
  "Alter Login",                               // 333
  "Alter Master Key",                          // 334
  "Alter Message Type",                        // 335
  "Alter Partition Function",                  // 336
  "Alter Partition Scheme",                    // 337
  "Alter Queue",                               // 338
  "",                                          // 339
  "Alter Route",                               // 340
  "Alter Schema",                              // 341
  "Alter Service",                             // 342
  "Alter Service Master Key",                  // 343
  "Alter Symmetric Key",                       // 344
  "Alter Xml Schema Collection",               // 345
  "Create Aggregate",                          // 346
  "",                                          // 347
  "",                                          // 348
  "Create Asymmetric Key",                     // 349
  "Create Certificate",                        // 350
  "Create Contract",                           // 351
  "Create Credential",                         // 352
  "Create Endpoint",                           // 353
  "Create Event Notification",                 // 354
  "Create Fulltext Catalog",                   // 355
  "Create Fulltext Index",                     // 356
  "Create Login",                              // 357
  "Create Master Key",                         // 358
  "Create Message Type",                       // 359
  "Create Partition Function",                 // 360
  "Create Partition Scheme",                   // 361
  "Create Queue",                              // 362
  "Create Remote Service Binding",             // 363
  "Create Route",                              // 364
  "Create Service",                            // 365
  "Create Symmetric Key",                      // 366
  "Create Xml Schema Collection",              // 367
  "Drop Aggregate",                            // 368
  "Drop Application Role",                     // 369
  "Drop Assembly",                             // 370
  "Drop Asymmetric Key",                       // 371
  "Drop Certificate",                          // 372
  "Drop Contract",                             // 373
  "Drop Credential",                           // 374
  "Drop Endpoint",                             // 375
  "Drop Event Notification",                   // 376
  "Drop Fulltext Catalog",                     // 377
  "Drop Fulltext Index",                       // 378
  "Drop Login",                                // 379
  "Drop Master Key",                           // 380
  "Drop Message Type",                         // 381
  "Drop Partition Function",                   // 382
  "Drop Partition Scheme",                     // 383
  "Drop Queue",                                // 384
  "Drop Remote Service Binding",               // 385
  "Drop Route",                                // 386
  "Drop Service",                              // 387
  "Drop Symmetric Key",                        // 388
  "Drop Xml Schema Collection",                // 389
  "Begin Dialog",                              // 390
  "Declare Xmlnamespaces",                     // 391
  "Load Database",                             // 392
  "Load Filelistonly",                         // 393
  "Load Headeronly",                           // 394
  "Load Labelonly",                            // 395
  "Load Log",                                  // 396
  "Load Master Key",                           // 397
  "Load Rewindonly",                           // 398
  "Load Service Master Key",                   // 399
  "Load Transaction",                          // 400
  "Load Verifyonly",                           // 401
  "Raiserror",                                 // 402
  "Restore Transaction",                       // 403
  "Readtext",                                  // 404
  "Updatetext",                                // 405
  "Writetext",                                 // 406
  "Drop Signature",                            // 407
  "Create Auxiliary Table",                    // 408
  "Create Stogroup",                           // 409
  "Drop Stogroup",                             // 410
  "Allocate Cursor",                           // 411
  "Begin Declare",                             // 412
  "End Declare",                               // 413
  "Get Diagnostics",                           // 414
  "Hold Locator",                              // 415
  "Label On",                                  // 416
  "Whenever",                                  // 417
  "Change Subsys Cmd",                         // 418
  "Display Archive",                           // 419
  "Display Bufferpool",                        // 420
  "Display Database",                          // 421
  "Display Ddf",                               // 422
  "Display Function",                          // 423
  "Display Group",                             // 424
  "Display Groupbufferpool",                   // 425
  "Display Location",                          // 426
  "Display Log",                               // 427
  "Display Procedure",                         // 428
  "Display Rlimit",                            // 429
  "Display Thread",                            // 430
  "Display Trace",                             // 431
  "Display Utility",                           // 432
  "Ssr Cmd",                                   // 433
  "Start Irlmproc",                            // 434
  "Start Database",                            // 435
  "Start Db 2",                                // 436
  "Start Ddf",                                 // 437
  "Start Function",                            // 438
  "Start Procedure",                           // 439
  "Start Rlimit",                              // 440
  "Start Trace",                               // 441
  "Stop Irlmproc",                             // 442
  "Stop Database",                             // 443
  "Stop Db 2",                                 // 444
  "Stop Ddf",                                  // 445
  "Stop Function",                             // 446
  "Stop Procedure",                            // 447
  "Stop Rlimit",                               // 448
  "Stop Trace",                                // 449
  "Trace Set Cmd",                             // 450
  "Alter Utility Cmd",                         // 451
  "Dsnc Cics",                                 // 452
  "Dsnc Disconnect",                           // 453
  "Dsnc Display",                              // 454
  "Dsnc Modify",                               // 455
  "Dsnc Stop",                                 // 456
  "Dsnc Strt",                                 // 457
  "Dsnc Input",                                // 458
  "Free Package Cmd",                          // 459
  "Free Plan Cmd",                             // 460
  "Modify Irlmproc Cmd",                       // 461
  "Modify Trace Cmd",                          // 462
  "Rebind Package",                            // 463
  "Rebind Plan",                               // 464
  "Rebind Trigger",                            // 465
  "Recover Bsds",                              // 466
  "Recover Indoubt",                           // 467
  "Recover Postponed",                         // 468
  "Reset Genericlu",                           // 469
  "Reset Indoubt",                             // 470
  "Archive Cmd",                               // 471
  "Bind Cmd",                                  // 472
  "Cancel Cmd",                                // 473
  "Dclgen Cmd",                                // 474
  "Dsn Cmd",                                   // 475
  "Dsnh Cmd",                                  // 476
  "End Cmd",                                   // 477
  "Runcmd",                                    // 478
  "Spufi Cmd",                                 // 479
  "Subsys Cmd",                                // 480
  "Term Cmd",                                  // 481
  "Trace Cmd",                                 // 482
  "Backup System",                             // 483
  "Catenfm",                                   // 484
  "Catmaint",                                  // 485
  "Check Data",                                // 486
  "Check Index",                               // 487
  "Check Lob",                                 // 488
  "Copy Utl",                                  // 489
  "Copytocopy",                                // 490
  "Diagnose",                                  // 491
  "Exec Utl",                                  // 492
  "Listdef",                                   // 493
  "Load Utl",                                  // 494
  "Mergecopy",                                 // 495
  "Modify Recovery",                           // 496
  "Modify Statistics",                         // 497
  "Options",                                   // 498
  "Quiesce",                                   // 499
  "Rebuild",                                   // 500
  "Recover Utl",                               // 501
  "Reorg",                                     // 502
  "Reorg Tablespace",                          // 503
  "Repair",                                    // 504
  "Report",                                    // 505
  "Restore System",                            // 506
  "Runstats Index",                            // 507
  "Runstats Tablespace",                       // 508
  "Stospace",                                  // 509
  "Template",                                  // 510
  "Unload Utl",                                // 511
  "Change Subsys Ims",                         // 512
  "Display Ims",                               // 513
  "Ssr Ims",                                   // 514
  "Start Ims",                                 // 515
  "Stop Ims",                                  // 516
  "Trace Set Ims",                             // 517
  "Activate Db",                               // 518
  "Archive Log",                               // 519
  "Attach",                                    // 520
  "Autoconfigure",                             // 521
  "Catalog Odbc Data Source",                  // 522
  "Catalog Appc Node",                         // 523
  "Catalog Local Node",                        // 524
  "Catalog Netbios Node",                      // 525
  "Catalog Named Pipe Node",                   // 526
  "Catalog Tcpip Node",                        // 527
  "Catalog Appn Node",                         // 528
  "Catalog Database",                          // 529
  "Catalog Dsc Database",                      // 530
  "Catalog Ldap Database",                     // 531
  "Catalog Ldap Node",                         // 532
  "Add Contact",                               // 533
  "Add Contact Group",                         // 534
  "Add Datalinks Manager",                     // 535
  "Add Dbpartitionnum",                        // 536
  "Db 2start",                                 // 537
  "Db 2stop",                                  // 538
  "Deactivate Database",                       // 539
  "Deregister",                                // 540
  "Detach",                                    // 541
  "Drop Contact",                              // 542
  "Drop Contact Group",                        // 543
  "Drop Datalinks Manager",                    // 544
  "Drop Dbpartitionnum Verify",                // 545
  "Drop Tool Catalog",                         // 546
  "Create Tools Catalog",                      // 547
  "Change Database Comment",                   // 548
  "Change Isolation Level",                    // 549
  "Change Sqlisl",                             // 550
  "Edit",                                      // 551
  "Echo",                                      // 552
  "Export",                                    // 553
  "Force Application",                         // 554
  "Get Admin Cfg",                             // 555
  "Get Alert Cfg",                             // 556
  "Get Authorizations",                        // 557
  "Get Cli Cfg",                               // 558
  "Get Connection State",                      // 559
  "Get Contactgroup",                          // 560
  "Get Contactgroups",                         // 561
  "Get Contacts",                              // 562
  "Get DBCfg",                                 // 563
  "Get DBMCfg",                                // 564
  "Get DBMMonitor",                            // 565
  "Get Description For Health Indicator",      // 566
  "Get Health Snapshot",                       // 567
  "Get Instance",                              // 568
  "Get Monitor Switches",                      // 569
  "Get Health Notification Contact List",      // 570
  "Get Recommendations For Health Indicator",  // 571
  "Get Routine",                               // 572
  "Get Snapshot",                              // 573
  "Help",                                      // 574
  "History",                                   // 575
  "Import",                                    // 576
  "Initialize Tape",                           // 577
  "Inspect",                                   // 578
  "List Active DB",                            // 579
  "List Applications",                         // 580
  "List Command Opt",                          // 581
  "List Datalinks Managers",                   // 582
  "List Database Directory",                   // 583
  "List Database Partition Groups",            // 584
  "List Dbpartitionnums",                      // 585
  "List Dcs Applications",                     // 586
  "List Dcs Directory",                        // 587
  "List Drda Indoubt Transactions",            // 588
  "List History",                              // 589
  "List Indoubt Transactions",                 // 590
  "List Node Directory",                       // 591
  "List Odbc Data Sources",                    // 592
  "List Packages Tables",                      // 593
  "List Tablespace Containers",                // 594
  "List Tablespaces",                          // 595
  "List Utilities",                            // 596
  "Load",                                      // 597
  "Load Query",                                // 598
  "Migrate Database",                          // 599
  "Ping",                                      // 600
  "Precompile",                                // 601
  "",                                          // 602
  "Put Routine",                               // 603
  "Query Client",                              // 604
  "",                                          // 605
  "Quiesce Tablespaces For Table",             // 606
  "Quit",                                      // 607
  "Rebind",                                    // 608
  "Reconcile",                                 // 609
  "Recover Database",                          // 610
  "Redistribute Database Partition Group",     // 611
  "Refresh Ldap",                              // 612
  "Reset Admin Cfg",                           // 613
  "Reset Alert Cfg",                           // 614
  "Reset Db Cfg",                              // 615
  "Reset Db Manager Cfg",                      // 616
  "Reset Monitor",                             // 617
  "Restart Database",                          // 618
  "",                                          // 619
  "Rewind Tape",                               // 620
  "Rollforward Database",                      // 621
  "Runstats",                                  // 622
  "Start Hadr",                                // 623
  "Stop Hadr",                                 // 624
  "Takeover Hadr",                             // 625
  "Terminate",                                 // 626
  "Uncatalog Database",                        // 627
  "Uncatalog Dsc Database",                    // 628
  "Uncatalog Odbc Data Source",                // 629
  "Unquiesce",                                 // 630
  "Update Admin Cfg",                          // 631
  "Update Alert Cfg",                          // 632
  "Update Alternate Server For Database",      // 633
  "Update Cli Cfg",                            // 634
  "Update Command Options",                    // 635
  "Update Contact",                            // 636
  "Update Contactgroup",                       // 637
  "Update DBCfg",                              // 638
  "Update DBMCfg",                             // 639
  "Update Health Notification Contact List",   // 640
  "Update History",                            // 641
  "Update Ldap Node",                          // 642
  "Update Monitor Switches",                   // 643
  "",                                          // 644
  "Uncatalog Node",                            // 645
  "Alter Event",                               // 646
  "Create Event",                              // 647
  "Create Logfile Group",                      // 648
  "Drop Event",                                // 649
  "Install Plugin",                            // 650
  "Uninstall Plugin",                          // 651
  "Rename Database",                           // 652
  "Rename User",                               // 653
  "XAtransaction Statement",                   // 654
  "Create Restore Point",                      // 655
  "Drop Restore Point",                        // 656
  "Alter Event Statement",                     // 657
  "Alter Remote Service Binding",              // 658
  "Alter Stogroup",                            // 659
  "Batch Parameter Declaration",               // 660
  "Break Statement",                           // 661
  "Change Master",                             // 662
  "Continue Statement",                        // 663
  "Create Application Role",                   // 664
  "Create Assembly",                           // 665
  "Create Event Statement",                    // 666
  "Create Index Extension",                    // 667
  "Create Lable Statement",                    // 668
  "Create Master Key Encryption",              // 669
  "",                                          // 670
  "Create Schema Authorization",               // 671
  "",                                          // 672
  "Cursor Body",                               // 673
  "",                                          // 674
  "Cursor For Statement",                      // 675
  "",                                          // 676
  "Drop Index Extension",                      // 677
  "Flash Package Statement",                   // 678
  "Flush Event Monitor Statement",             // 679
  "For Statement",                             // 680
  "Free Locator Statement",                    // 681
  "Install Plugin Statement",                  // 682
  "Iterate Statement",                         // 683
  "Leave Statement",                           // 684
  "Load Data From Master",                     // 685
  "Load Data Infile",                          // 686
  "Load Index Into Cache",                     // 687
  "Package Body",                              // 688
  "Package Spec",                              // 689
  "Purge",                                     // 690
  "Reconfigure",                               // 691
  "Refresh Table Statement",                   // 692
  "Repeat Until Statement",                    // 693
  "Revert Statement",                          // 694
  "Select Assign",                             // 695
  "Start",                                     // 696
  "Stop",                                      // 697
  "",                                          // 698
  "Uninstall Plugin Statement",                // 699
  "Kill Query Notification",                   // 700
  "Open Master Key Decryption",                // 701
  "Create Security Label",                     // 702
  "Create Security Label Component",           // 703
  "Create Security Policy",                    // 704
  "Transfer Ownership",                        // 705
  "Drop Security Label Component",             // 706
  "Drop Security Label",                       // 707
  "Drop Security Policy",                      // 708
  "Drop XSRObject",                            // 709
  "Alter XSRObject",                           // 710
  "Add XMLSchema Doc",                         // 711
  "Complete XMLSchema",                        // 712
  "Decompose XMLDoc",                          // 713
  "Reorg Index Table",                         // 714
  "Reorg Chk",                                 // 715
  "Register",                                  // 716
  "Register XMLSchema",                        // 717
  "Register XSRObject",                        // 718
  "Disk Init",                                 // 719
  "Create Cast",                               // 720
  "Create Conversion",                         // 721
  "Create Domain",                             // 722
  "Create Group",                              // 723
  "Create Language",                           // 724
  "Create Operator Class",                     // 725
  "Alter Aggregate",                           // 726
  "Alter Conversion",                          // 727
  "Alter Domain",                              // 728
  "Alter Language",                            // 729
  "Alter Operator Class",                      // 730
  "Alter Group",                               // 731
  "Drop Cast",                                 // 732
  "Drop Conversion",                           // 733
  "Drop Domain",                               // 734
  "Drop Group",                                // 735
  "Drop Language",                             // 736
  "Drop Operator Class",                       // 737
  "Create Existing Table",                     // 738
  "Create Plan",                               // 739
  "Disk Mirror",                               // 740
  "Disk Refit",                                // 741
  "Disk Reinit",                               // 742
  "Disk Remirror",                             // 743
  "Disk Resize",                               // 744
  "Disk Unmirror",                             // 745
  "Mount Database",                            // 746
  "Unmount Database",                          // 747
  "Online Database",                           // 748
  "Quiesce Database",                          // 749
  "Prepare Transaction",                       // 750
  "Cluster Table",                             // 751
  "Copy Table",                                // 752
  "Sybase Clear",                              // 753
  "Sybase Configure",                          // 754
  "Sybase Exit",                               // 755
  "Sybase Input",                              // 756
  "Sybase Output",                             // 757
  "Sybase Parameters",                         // 758
  "Sybase Read",                               // 759
  "Sybase Set Connection",                     // 760
  "Sybase Set Option",                         // 761
  "Sybase Start Logging",                      // 762
  "Sybase Stop Logging",                       // 763
  "Sybase System",                             // 764
  "Load Library",                              // 765
  "Reindex",                                   // 766
  "Listen",                                    // 767
  "Notify",                                    // 768
  "Alter Logfile Group",                       // 769
  "Drop Logfile Group",                        // 770
  "Unlisten",                                  // 771
  "Vacuum",                                    // 772
  "Prune History",                             // 773
  "Prune Logfile",                             // 774
  "Update Alternate Server For Ldap Database", // 775
  "Set Client",                                // 776
  "Set Runtime Degree",                        // 777
  "Set Tablespace Containers",                 // 778
  "Set Tape Position",                         // 779
  "Set Util Impact Priority",                  // 780
  "Set Write",                                 // 781
  "Uncatalog Ldap Database",                   // 782
  "Uncatalog Ldap Node",                       // 783
  "Catalog Tcpip 4Node",                       // 784
  "Catalog Tcpip 6Node",                       // 785
  "Print",                                     // 786
  "Xquery",                                    // 787
  "Function",                                  // 788
  "Procedure",                                 // 789
  "Package",                                   // 790
  "Alter Flashback Archive",                   // 791
  "Create Flashback Archive",                  // 792
  "Drop Flashback Archive",                    // 793
  "Signal Statement",                          // 794
  "Alter Broker Priority",                     // 795
  "Alter Cryptographic Provider",              // 796
  "Alter Database Encryption Key",             // 797
  "Alter Event Session",                       // 798
  "Alter Resource Governor",                   // 799
  "Alter Workload Group",                      // 800
  "Create Broker Priority",                    // 801
  "Create Cryptographic Provider",             // 802
  "Create Database Encryption Key",            // 803
  "Create Event Session",                      // 804
  "Alter Resource Pool",                       // 805
  "Create Workload Group",                     // 806
  "Drop Broker Priority",                      // 807
  "Drop Cryptographic Provider",               // 808
  "Drop Database Encryption Key",              // 809
  "Drop Event Session",                        // 810
  "Drop Resource Pool",                        // 811
  "Drop Workload Group",                       // 812
  "Access Cmd",                                // 813
  "Refresh Cmd",                               // 814
  "Stop Profile Cmd",                          // 815
  "Set Archive Cmd",                           // 816
  "Set Log Cmd",                               // 817
  "Set Sysparm Cmd",                           // 818
  "Display Profile Cmd",                       // 819
  "Start Profile Cmd",                         // 820
  "Create Database Audit Specification",       // 821
  "Drop Database Audit Specification",         // 822
  "Alter Database Audit Specification",        // 823
  "Create Resource Pool",                      // 824
  "Allocate Channel",                          // 825
  "Advise Failure",                            // 826
  "Catalog",                                   // 827
  "Convert",                                   // 828
  "Create Catalog",                            // 829
  "Create Script",                             // 830
  "Crosscheck",                                // 831
  "Delete Script",                             // 832
  "Drop Catalog",                              // 833
  "Duplicate",                                 // 834
  "Execute Script",                            // 835
  "Exit",                                      // 836
  "Host",                                      // 837
  "Configure",                                 // 838
  "Import Catalog",                            // 839
  "List Backup",                               // 840
  "Print Script",                              // 841
  "Recover",                                   // 842
  "Register Database",                         // 843
  "Release Channel",                           // 844
  "Repair Failure",                            // 845
  "Replace Script",                            // 846
  "Reset Database",                            // 847
  "Restore",                                   // 848
  "Resync Catalog",                            // 849
  "RMan",                                      // 850
  "Run",                                       // 851
  "Send",                                      // 852
  "Spool",                                     // 853
  "Sql",                                       // 854
  "Startup",                                   // 855
  "Switch",                                    // 856
  "Transport Tablespace",                      // 857
  "Unregister",                                // 858
  "Upgrade Catalog",                           // 859
  "Validate",                                  // 860
  "Duplicate Database",                        // 861
  "Run Script",                                // 862
  "List",                                      // 863
  "Copy",                                      // 864
  "Replicate",                                 // 865
  "Set Limit",                                 // 866
  "Debug",                                     // 867
  "Type",                                      // 868
  "Type Body",                                 // 869
  "Alter Audit Policy",                        // 870
  "Create Histogram Template",                 // 871
  "Alter Histogram Template",                  // 872
  "Drop Histogram Template",                   // 873
  "Alter Security Label Component",            // 874
  "Alter Security Policy",                     // 875
  "Create Audit Policy",                       // 876
  "Drop Audit Policy",                         // 877
  "Create Service Class",                      // 878
  "Alter Service Class",                       // 879
  "Drop Service Class",                        // 880
  "Create Threshold",                          // 881
  "Alter Threshold",                           // 882
  "Drop Threshold",                            // 883
  "",                                          // 884
  "",                                          // 885
  "",                                          // 886
  "",                                          // 887
  "",                                          // 888
  "",                                          // 889
  "QD_ Sync",                                  // 890
  "Set Integrity",                             // 891
  "",                                          // 892
  "",                                          // 893
  "",                                          // 894
  "",                                          // 895
  "",                                          // 896
  "",                                          // 897
  "",                                          // 898
  "",                                          // 899
  "Undefined",                                 // 900
  "",                                          // 901
  "",                                          // 902
  "",                                          // 903
  "",                                          // 904
  "",                                          // 905
  "",                                          // 906
  "",                                          // 907
  "",                                          // 908
  "",                                          // 909
  "DBCC Free Dll",                             // 910
  "DBCC Checkalloc",                           // 911
  "DBCC Checkcatalog",                         // 912
  "",                                          // 913
  "",                                          // 914
  "",                                          // 915
  "",                                          // 916
  "",                                          // 917
  "",                                          // 918
  "",                                          // 919
  "",                                          // 920
  "",                                          // 921
  "",                                          // 922
  "",                                          // 923
  "",                                          // 924
  "",                                          // 925
  "",                                          // 926
  "",                                          // 927
  "",                                          // 928
  "",                                          // 929
  "",                                          // 930
  "",                                          // 931
  "",                                          // 932
  "",                                          // 933
  "",                                          // 934
  "",                                          // 935
  "",                                          // 936
  "",                                          // 937
  "",                                          // 938
  "",                                          // 939
  "",                                          // 940
  "",                                          // 941
  "",                                          // 942
  "",                                          // 943
  "",                                          // 944
  "",                                          // 945
  "",                                          // 946
  "",                                          // 947
  "",                                          // 948
  "",                                          // 949
  "",                                          // 950
  "",                                          // 951
  "",                                          // 952
  "",                                          // 953
  "",                                          // 954
  "",                                          // 955
  "",                                          // 956
  "",                                          // 957
  "",                                          // 958
  "",                                          // 959
  "Set_next",                                  // 960
  "Create Trusted Context",                    // 961
  "Alter Trusted Context",                     // 962
  "Drop Trusted Context",                      // 963
  "DBCC Checkconstraints",                     // 964
  "DBCC Checkdb",                              // 965
  "DBCC Checkfilegroup",                       // 966
  "DBCC Checkident",                           // 967
  "DBCC Cleantable",                           // 968
  "DBCC Concurrencyviolation",                 // 969
  "DBCC Dbreindex",                            // 970
  "DBCC Dbrepair",                             // 971
  "DBCC Dropcleanbuffers",                     // 972
  "DBCC Flushprocindb",                        // 973
  "DBCC Freeproccache",                        // 974
  "DBCC Freesessioncache",                     // 975
  "DBCC Freesystemcache",                      // 976
  "DBCC Indexdefrag",                          // 977
  "DBCC Inputbuffer",                          // 978
  "DBCC Loginfo",                              // 979
  "DBCC Memorystatus",                         // 980
  "DBCC Memusage",                             // 981
  "DBCC Newalloc",                             // 982
  "DBCC Opentran",                             // 983
  "DBCC Outputbuffer",                         // 984
  "DBCC Perfmon",                              // 985
  "DBCC Pintable",                             // 986
  "DBCC Proccache",                            // 987
  "DBCC Show_statistics",                      // 988
  "DBCC Showcontig",                           // 989
  "DBCC Showfilestats",                        // 990
  "DBCC Shrinkdatabase",                       // 991
  "DBCC Shrinkfile",                           // 992
  "DBCC Sqlperf",                              // 993
  "DBCC Textall",                              // 994
  "DBCC Textalloc",                            // 995
  "DBCC Traceoff",                             // 996
  "DBCC Traceon",                              // 997
  "DBCC Unpintable",                           // 998
  "DBCC Updateusage",                          // 999
  "DBCC Useroptions",                          // 1000
  "DBCC Tracestatus",                          // 1001
  "Integrity",                                 // 1002
  "Create Work Action Set",                    // 1003
  "Alter Work Action Set",                     // 1004
  "Drop Work Action Set",                      // 1005
  "Create Work Class Set",                     // 1006
  "Alter Work Class Set",                      // 1007
  "Drop Work Class Set",                       // 1008
  "Create Workload",                           // 1009
  "Alter Workload",                            // 1010
  "Drop Workload",                             // 1011
  "DBCC Checktable",                           // 1012
  "DBCC Help",                                 // 1013
  "Create Variable",                           // 1014
  "Drop Variable",                             // 1015
  "DBCC Cachestats",                           // 1016
  "DBCC Errorlog",                             // 1017
  "DBCC Page",                                 // 1018
  "DBCC Sqlmgrstats",                          // 1019
  "Exchange",                                  // 1020
  "Alter Fulltext Stoplist",                   // 1021
  "Create Fulltext Stoplist",                  // 1022
  "Drop Fulltext Stoplist",                    // 1023
  "Alter Server Audit",                        // 1024
  "Create Server Audit",                       // 1025
  "Drop Server Audit",                         // 1026
  "Alter Server Audit Specification",          // 1027
  "Create Server Audit Specification",         // 1028
  "Drop Server Audit Specification",           // 1029
  "Batch",                                     // 1030
  "DBCC Addinstance",                          // 1031
  "DBCC Setinstance",                          // 1032
  "DBCC Incrementinstance",                    // 1033
  "DBCC Deleteinstance",                       // 1034
  "DBCC Activecursors",                        // 1035
  "DBCC Addextendedproc",                      // 1036
  "DBCC Adduserobject",                        // 1037
  "DBCC Auditevent",                           // 1038
  "DBCC Autopilot",                            // 1039
  "DBCC Balancefactor",                        // 1040
  "DBCC Bufcount",                             // 1041
  "DBCC Buffer",                               // 1042
  "DBCC Bytes",                                // 1043
  "DBCC Cacheprofile",                         // 1044
  "DBCC Callfulltext",                         // 1045
  "DBCC Checkdbts",                            // 1046
  "DBCC Checkprimaryfile",                     // 1047
  "DBCC Clearspacecaches",                     // 1048
  "DBCC Collectstats",                         // 1049
  "DBCC Config",                               // 1050
  "DBCC Cursorstats",                          // 1051
  "DBCC Dbinfo",                               // 1052
  "DBCC Dbrecover",                            // 1053
  "DBCC Dbreindexall",                         // 1054
  "DBCC Dbtable",                              // 1055
  "DBCC Debugbreak",                           // 1056
  "DBCC Detachdb",                             // 1057
  "DBCC Dropextendedproc",                     // 1058
  "DBCC Dropuserobject",                       // 1059
  "DBCC Dumptrigger",                          // 1060
  "DBCC Extentinfo",                           // 1061
  "DBCC Fileheader",                           // 1062
  "DBCC Fixallocation",                        // 1063
  "DBCC Flush",                                // 1064
  "DBCC Freeze_io",                            // 1065
  "DBCC Getvalue",                             // 1066
  "DBCC Icecapquery",                          // 1067
  "DBCC Ind",                                  // 1068
  "DBCC Invalidate_textptr",                   // 1069
  "DBCC Invalidate_textptr_objid",             // 1070
  "DBCC Iotrace",                              // 1071
  "DBCC Latch",                                // 1072
  "DBCC Lock",                                 // 1073
  "DBCC Lockobjectschema",                     // 1074
  "DBCC Matview",                              // 1075
  "DBCC Memobjlist",                           // 1076
  "DBCC Memorymap",                            // 1077
  "DBCC Memospy",                              // 1078
  "DBCC Monitorevents",                        // 1079
  "DBCC No_textptr",                           // 1080
  "DBCC Perflog",                              // 1081
  "DBCC Pglinkage",                            // 1082
  "DBCC Procbuf",                              // 1083
  "DBCC Prtipage",                             // 1084
  "DBCC Pss",                                  // 1085
  "DBCC Readpage",                             // 1086
  "DBCC Rebuild_log",                          // 1087
  "DBCC Renamecolumn",                         // 1088
  "DBCC Resource",                             // 1089
  "DBCC Row_lock",                             // 1090
  "DBCC Ruleoff",                              // 1091
  "DBCC Ruleon",                               // 1092
  "DBCC Setcpuweight",                         // 1093
  "DBCC Setioweight",                          // 1094
  "DBCC Showdbaffinity",                       // 1095
  "DBCC Showoffrules",                         // 1096
  "DBCC Showonrules",                          // 1097
  "DBCC Showtableaffinity",                    // 1098
  "DBCC Showtext",                             // 1099
  "DBCC Showweights",                          // 1100
  "DBCC Stackdump",                            // 1101
  "DBCC Tape_control",                         // 1102
  "DBCC Tec",                                  // 1103
  "DBCC Thaw_io",                              // 1104
  "DBCC Upgradedb",                            // 1105
  "DBCC Usagegovernor",                        // 1106
  "DBCC Useplan",                              // 1107
  "DBCC Wakeup",                               // 1108
  "DBCC Writepage",                            // 1109
  "DBCC Des",                                  // 1110
  "DBCC Log",                                  // 1111
  "Create Module",                             // 1112
  "Drop Module",                               // 1113
  "Alter Module",                              // 1114
  "Upgrade Database",                          // 1115
  "Update XMLschema",                          // 1116
  "Set Serveroutput",                          // 1117
  "Set Workload",                              // 1118
  "Alter Database Link",                       // 1119
  "Create Edition",                            // 1120
  "Drop Edition",                              // 1121
  "Set Sqlcompat",                             // 1122
  "Alter Default Privileges",                  // 1123
  "Alter Foreign Data Wrapper",                // 1124
  "Alter Large Object",                        // 1125
  "Alter Operator Family",                     // 1126
  "Alter Text Search",                         // 1127
  "Create Foreign Data Wrapper",               // 1128
  "Create Operator Family",                    // 1129
  "Create Text Search",                        // 1130
  "Discard Session State",                     // 1131
  "Drop Foreign Data Wrapper",                 // 1132
  "Drop Operator Family",                      // 1133
  "Drop Owned",                                // 1134
  "Drop Text Search",                          // 1135
  "Reassign Owned",                            // 1136
  "Set Constraints",                           // 1137
  "Set Session Authorization",                 // 1138
  "QD_ Fenkdb 2",                              // 1139
  "Alter History Configuration",               // 1140
  "Alter Synonym",                             // 1141
  "Alter Views On",                            // 1142
  "Create History Configuration",              // 1143
  "Drop Connection",                           // 1144
  "Drop History Configuration",                // 1145
  "Drop Session",                              // 1146
  "Generate Statistics",                       // 1147
  "Nzsql Command",                             // 1148
  "Reset Variable",                            // 1149
  "Extract",                                   // 1150
  "Create Category",                           // 1151
  "Create Cohort",                             // 1152
  "Create Crypto Key",                         // 1153
  "Create Keystore",                           // 1154
  "Create Sequrity Level",                     // 1155
  "Alter Category",                            // 1156
  "Alter Cohort",                              // 1157
  "Alter Keystore",                            // 1158
  "Alter Library",                             // 1159
  "Alter Sequrity Level",                      // 1160
  "Drop Category",                             // 1161
  "Drop Cohort",                               // 1162
  "Drop Crypto Key",                           // 1163
  "Drop Keystore",                             // 1164
  "Drop Sequrity Level",                       // 1165
  "Alter Encryption Key",                      // 1166
  "Create Encryption Key",                     // 1167
  "Drop Encryption Key",                       // 1168
  "Transfer Table",                            // 1169
  "TNSName",                                   // 1170
  "Groom Table",                               // 1171
  "Alter Mask",                                // 1172
  "Alter Permission",                          // 1173
  "Create Mask",                               // 1174
  "Create Permission",                         // 1175
  "Drop Mask",                                 // 1176
  "Drop Permission",                           // 1177
  "DBCC Upgrade_object",                       // 1178
  "DBCC Nodetraceon",                          // 1179
  "DBCC Nodetraceoff",                         // 1180
  "DBCC Set_scope_in_cluster",                 // 1181
  "DBCC Quorum",                               // 1182
  "DBCC Sqltext",                              // 1183
  "DBCC Printolog",                            // 1184
  "DBCC Flushstats",                           // 1185
  "DBCC Traceflags",                           // 1186
  "DBCC Complete_xact",                        // 1187
  "DBCC Indexalloc",                           // 1188
  "DBCC Monitor",                              // 1189
  "DBCC Rebuild_text",                         // 1190
  "DBCC Serverlimits",                         // 1191
  "DBCC Stackused",                            // 1192
  "DBCC Tablealloc",                           // 1193
  "DBCC Addtempdb",                            // 1194
  "DBCC Checkstorage",                         // 1195
  "DBCC Checkverify",                          // 1196
  "DBCC Forget_xact",                          // 1197
  "DBCC Engine",                               // 1198
  "DBCC Fix_text",                             // 1199
  "DBCC Pravailabletempdbs",                   // 1200
  "DBCC Reindex",                              // 1201
  "DBCC Tune",                                 // 1202
  "DBCC Checkindex",                           // 1203
};

// Pairs in node-kind order, ended by a pair whose node kind is 0.
const unsigned int RPN_To_ChunkType::mapping[][2] = {
  {RPN_AlterBufferpool, 246},                   // AlterBufferpool
  {RPN_AlterDatabase, 6},                       // AlterDatabase
  {RPN_AlterEventStmt, 657},                    // AlterEventStmt
  {RPN_AlterFunction, 8},                       // AlterFunction
  {RPN_AlterIndex, 9},                          // AlterIndex
  {RPN_AlterIndextype, 10},                     // AlterIndextype
  {RPN_AlterMethod, 248},                       // AlterMethod
  {RPN_AlterNickname, 249},                     // AlterNickname
  {RPN_AlterPackage, 13},                       // AlterPackage
  {RPN_AlterProcedure, 14},                     // AlterProcedure
  {RPN_AlterProfile, 15},                       // AlterProfile
  {RPN_AlterRole, 16},                          // AlterRole
  {RPN_AlterRollbackSegment, 17},               // AlterRollbackSegment
  {RPN_AlterSequence, 18},                      // AlterSequence
  {RPN_AlterServer, 250},                       // AlterServer
  {RPN_AlterSession, 19},                       // AlterSession
  {RPN_AlterSystem, 21},                        // AlterSystem
  {RPN_AlterTable, 22},                         // AlterTable
  {RPN_AlterTablespace, 23},                    // AlterTablespace
  {RPN_AlterTrigger, 24},                       // AlterTrigger
  {RPN_AlterType, 25},                          // AlterType
  {RPN_AlterUser, 26},                          // AlterUser
  {RPN_AlterUserMapping, 251},                  // AlterUserMapping
  {RPN_AlterView, 27},                          // AlterView
  {RPN_AlterWrapper, 252},                      // AlterWrapper
  {RPN_AnalyzeCluster, 28},                     // AnalyzeCluster
  {RPN_AnalyzeIndex, 29},                       // AnalyzeIndex
  {RPN_AnalyzeTable, 30},                       // AnalyzeTable
  {RPN_AssociateStatistics, 31},                // Associate
  {RPN_Audit, 32},                              // Audit
  {RPN_BackupDatabase, 33},                     // BackupDatabase
  {RPN_BackupLog, 34},                          // BackupLog
  {RPN_BackupTable, 156},                       // BackupTable
  {RPN_BatchParameterDeclaration, 660},         // BatchParameterDeclaration
  {RPN_BeginTransaction, 35},                   // BeginTransaction
  {RPN_Block, 36},                              // Block
  {RPN_BreakStmt, 661},                         // BreakStmt
  {RPN_BulkInsert, 37},                         // BulkInsert
  {RPN_CacheIndex, 162},                        // CacheIndex
  {RPN_Call, 38},                               // Call
  {RPN_ChangeMaster, 662},                      // ChangeMaster
  {RPN_Checkpoint, 173},                        // Checkpoint
  {RPN_ChecksumTable, 158},                     // ChecksumTable
  {RPN_CheckTable, 157},                        // CheckTable
  {RPN_CommentOn, 39},                          // CommentOn
  {RPN_Commit, 40},                             // Commit
  {RPN_ContinueStmt, 663},                      // ContinueStmt
  {RPN_CreateAlias, 232},                       // CreateAlias
  {RPN_CreateBufferpool, 233},                  // CreateBufferpool
  {RPN_CreateCluster, 41},                      // CreateCluster
  {RPN_CreateContext, 42},                      // CreateContext
  {RPN_CreateControlfile, 43},                  // CreateControlfile
  {RPN_CreateDatabase, 44},                     // CreateDatabase
  {RPN_CreateDatabaseLink, 45},                 // CreateDatabaseLink
  {RPN_CreateDatabasePartitionGroup, 234},      // CreateDatabasePartitionGroup
  {RPN_CreateDefault, 46},                      // CreateDefault
  {RPN_CreateDimension, 47},                    // CreateDimension
  {RPN_CreateDirectory, 48},                    // CreateDirectory
  {RPN_CreateDiskgroup, 49},                    // CreateDiskgroup
  {RPN_CreateEventMonitor, 235},                // CreateEventMonitor
  {RPN_CreateEventStmt, 666},                   // CreateEventStmt
  {RPN_CreateFunction, 50},                     // CreateFunction
  {RPN_CreateFunctionMapping, 236},             // CreateFunctionMapping
  {RPN_CreateIndex, 51},                        // CreateIndex
  {RPN_CreateIndexExtension, 667},              // CreateIndexExtension
  {RPN_CreateIndextype, 52},                    // CreateIndextype
  {RPN_CreateJava, 53},                         // CreateJava
  {RPN_CreateLogfileGroup, 648},                // CreateLogfileGroup
  {RPN_CreateMethod, 238},                      // CreateMethod
  {RPN_CreateNickname, 239},                    // CreateNickname
  {RPN_CreateOperator, 54},                     // CreateOperator
  {RPN_CreateOutline, 55},                      // CreateOutline
  {RPN_CreatePfile, 56},                        // CreatePfile
  {RPN_CreateProcedure, 57},                    // CreateProcedure
  {RPN_CreateProfile, 58},                      // CreateProfile
  {RPN_CreateRestorePoint, 655},                // CreateRestorePoint
  {RPN_CreateRole, 59},                         // CreateRole
  {RPN_CreateRollbackSegment, 60},              // CreateRollbackSegment
  {RPN_CreateRule, 61},                         // CreateRule
  {RPN_CreateSchema, 62},                       // CreateSchema
  {RPN_CreateSequence, 63},                     // CreateSequence
  {RPN_CreateServer, 240},                      // CreateServer
  {RPN_CreateMaterializedView, 64},             // CreateMaterializedView
  {RPN_CreateMaterializedViewLog, 65},          // CreateMaterializedViewLog
  {RPN_CreateSpfile, 66},                       // CreateSpfile
  {RPN_CreateStatistics, 67},                   // CreateStatistics
  {RPN_CreateSynonym, 68},                      // CreateSynonym
  {RPN_CreateTable, 69},                        // CreateTable
  {RPN_CreateTablespace, 70},                   // CreateTablespace
  {RPN_CreateTransform, 241},                   // CreateTransform
  {RPN_CreateTrigger, 71},                      // CreateTrigger
  {RPN_CreateType, 242},                        // CreateType
  {RPN_CreateUser, 72},                         // CreateUser
  {RPN_CreateUserMapping, 244},                 // CreateUserMapping
  {RPN_CreateView, 73},                         // CreateView
  {RPN_CreateWrapper, 245},                     // CreateWrapper
  {RPN_Dbcc, 74},                               // Dbcc
  {RPN_DeallocateCursorStmt, 75},               // DeallocateCursorStmt
  {RPN_DeclSet, 77},                            // Declaration
  {RPN_Delete, 78},                             // Delete
  {RPN_Deny, 174},                              // Deny
  {RPN_Describe, 168},                          // Describe
  {RPN_Do, 150},                                // Do
  {RPN_DropAggregate, 368},                     // DropAggregate
  {RPN_DropApplicationRole, 369},               // DropApplicationRole
  {RPN_DropAssembly, 370},                      // DropAssembly
  {RPN_DropAsymmetricKey, 371},                 // DropAsymmetricKey
  {RPN_DropCertificate, 372},                   // DropCertificate
  {RPN_DropContract, 373},                      // DropContract
  {RPN_DropCluster, 80},                        // DropCluster
  {RPN_DropContext, 81},                        // DropContext
  {RPN_DropDatabase, 82},                       // DropDatabase
  {RPN_DropDatabasePartitionGroup, 260},        // DropDatabasePartitionGroup
  {RPN_DropDblink, 83},                         // DropDblink
  {RPN_DropDefault, 84},                        // DropDefault
  {RPN_DropDimension, 85},                      // DropDimension
  {RPN_DropDirectory, 86},                      // DropDirectory
  {RPN_DropDiskgroup, 87},                      // DropDiskgroup
  {RPN_DropEvent, 649},                         // DropEvent
  {RPN_DropFunction, 88},                       // DropFunction
  {RPN_DropFunctionMapping, 256},               // DropFunctionMapping
  {RPN_DropIndex, 89},                          // DropIndex
  {RPN_DropIndexExtension, 677},                // DropIndexExtension
  {RPN_DropIndextype, 90},                      // DropIndextype
  {RPN_DropMethod, 258},                        // DropMethod
  {RPN_DropNickname, 259},                      // DropNickname
  {RPN_DropJava, 91},                           // DropJava
  {RPN_DropLibrary, 92},                        // DropLibrary
  {RPN_DropOperator, 93},                       // DropOperator
  {RPN_DropOutline, 94},                        // DropOutline
  {RPN_DropPackage, 95},                        // DropPackage
  {RPN_DropProcedure, 97},                      // DropProcedure
  {RPN_DropProfile, 98},                        // DropProfile
  {RPN_DropRestorePoint, 656},                  // DropRestorePoint
  {RPN_DropRole, 99},                           // DropRole
  {RPN_DropRollbackSegment, 100},               // DropRollbackSegment
  {RPN_DropRule, 101},                          // DropRule
  {RPN_DropSchema, 261},                        // DropSchema
  {RPN_DropSequence, 102},                      // DropSequence
  {RPN_DropServer, 262},                        // DropServer
  {RPN_DropMaterializedView, 284},              // DropMaterializedView
  {RPN_DropMaterializedViewLog, 285},           // DropMaterializedViewLog
  {RPN_DropStatistics, 105},                    // DropStatistics
  {RPN_DropSynonym, 106},                       // DropSynonym
  {RPN_DropTable, 107},                         // DropTable
  {RPN_DropTableHierarchy, 263},                // DropTableHierarchy
  {RPN_DropTablespace, 108},                    // DropTablespace
  {RPN_DropTransform, 264},                     // DropTransform
  {RPN_DropTrigger, 109},                       // DropTrigger
  {RPN_DropType, 110},                          // DropType
  {RPN_DropTypeMapping, 265},                   // DropTypeMapping
  {RPN_DropUser, 111},                          // DropUser
  {RPN_DropUserMapping, 266},                   // DropUserMapping
  {RPN_DropView, 112},                          // DropView
  {RPN_DropViewHierarchy, 267},                 // DropViewHierarchy
  {RPN_DropWrapper, 268},                       // DropWrapper
  {RPN_Explain, 113},                           // Explain
  {RPN_FlashbackDatabase, 114},                 // FlashbackDatabase
  {RPN_FlashbackTable, 115},                    // FlashbackTable
  {RPN_Flush, 163},                             // Flush
  {RPN_ForallStmt, 214},                        // ForallStmt
  {RPN_ForStmt, 680},                           // ForStmt
  {RPN_CursorForStmt, 675},                     // CursorForStmt
  {RPN_Grant, 116},                             // Grant
  {RPN_Handler, 151},                           // Handler
  {RPN_Insert, 117},                            // Insert
  {RPN_InstallPluginStmt, 682},                 // InstallPluginStmt
  {RPN_Kill, 164},                              // Kill
  {RPN_LoadDataFromMaster, 685},                // LoadDataFromMaster
  {RPN_LoadDataInfile, 686},                    // LoadDataInfile
  {RPN_LoadIndexIntoCache, 687},                // LoadIndexIntoCache
  {RPN_LoadTableFromMaster, 170},               // LoadTable
  {RPN_LockTable, 121},                         // LockTable
  {RPN_Merge, 123},                             // Merge
  {RPN_Noaudit, 130},                           // Noaudit
  {RPN_OptimizeTable, 159},                     // OptimizeTable
  {RPN_Purge, 690},                             // Purge
  {RPN_Readtext, 404},                          // Readtext
  {RPN_Reconfigure, 691},                       // Reconfigure
  {RPN_Rename, 133},                            // Rename
  {RPN_RenameDatabase, 652},                    // RenameDatabase
  {RPN_RenameTable, 155},                       // RenameTable
  {RPN_RenameUser, 653},                        // RenameUser
  {RPN_RepairTable, 160},                       // RepairTable
  {RPN_Replace, 153},                           // Replace
  {RPN_Reset, 166},                             // Reset
  {RPN_RestoreDatabase, 134},                   // RestoreDatabase
  {RPN_RestoreFilelistonly, 135},               // RestoreFilelistonly
  {RPN_RestoreHeaderOnly, 217},                 // RestoreHeaderonly
  {RPN_RestoreLabelOnly, 218},                  // RestoreLabelonly
  {RPN_RestoreLog, 136},                        // RestoreLog
  {RPN_RestoreRewindonly, 307},                 // RestoreRewindonly
  {RPN_RestoreTable, 161},                      // RestoreTable
  {RPN_RestoreVerifyOnly, 219},                 // RestoreVerifyonly
  {RPN_Revoke, 137},                            // Revoke
  {RPN_Rollback, 138},                          // Rollback
  {RPN_Savepoint, 139},                         // Savepoint
  {RPN_Select, 140},                            // Select
  {RPN_Set, 141},                               // Set
  {RPN_SetRole, 143},                           // SetRole
  {RPN_SetTransaction, 202},                    // SetTransaction
  {RPN_Show, 167},                              // Show
  {RPN_Shutdown, 175},                          // Shutdown
  {RPN_Start, 696},                             // Start
  {RPN_Stop, 697},                              // Stop
  {RPN_TruncateCluster, 144},                   // TruncateCluster
  {RPN_TruncateTable, 145},                     // TruncateTable
  {RPN_UninstallPluginStmt, 699},               // UninstallPluginStmt
  {RPN_UnlockTable, 122},                       // UnlockTable
  {RPN_Update, 146},                            // Update
  {RPN_UpdateStatistics, 147},                  // UpdateStatistics
  {RPN_Updatetext, 405},                        // Updatetext
  {RPN_UseDb, 148},                             // UseDb
  {RPN_WaitforStmt, 149},                       // WaitforStmt
  {RPN_Writetext, 406},                         // Writetext
  {RPN_CreatePackage, 288},                     // CreatePackage
  {RPN_CreatePackageBody, 289},                 // CreatePackageBody
  {RPN_CreateTypeBody, 290},                    // CreateTypeBody
  {RPN_CreateLibrary, 269},                     // CreateLibrary
  {RPN_AssignStmt, 192},                        // AssignStmt
  {RPN_CaseStmt, 215},                          // CaseStmt
  {RPN_CloseStmt, 211},                         // CloseStmt
  {RPN_CursorSpec, 673},                        // CursorBody
  {RPN_DropAlias, 253},                         // DropAlias
  {RPN_DropBufferpool, 254},                    // DropBufferpool
  {RPN_DropEventMonitor, 255},                  // DropEventMonitor
  {RPN_ExecuteAs, 298},                         // ExecuteAs
  {RPN_ExecuteStmt, 203},                       // ExecuteStmt
  {RPN_ExitStmt, 208},                          // ExitStmt
  {RPN_FetchStmt, 213},                         // FetchStmt
  {RPN_GotoStmt, 196},                          // GotoStmt
  {RPN_IfStmt, 197},                            // IfStmt
  {RPN_IterateStmt, 683},                       // IterateStmt
  {RPN_Label, 216},                             // Label
  {RPN_LeaveStmt, 684},                         // LeaveStmt
  {RPN_LoopStmt, 198},                          // LoopStmt
  {RPN_NullStmt, 204},                          // NullStmt
  {RPN_OpenStmt, 199},                          // OpenStmt
  {RPN_PackageBody, 688},                       // PackageBody
  {RPN_PackageSpec, 689},                       // PackageSpec
  {RPN_PipeRowStmt, 205},                       // PipeRowStmt
  {RPN_PrepareStmt, 131},                       // PrepareStmt
  {RPN_RaiseStmt, 402},                         // Raiserror
  {RPN_RepeatUntilStmt, 693},                   // RepeatUntilStmt
  {RPN_ReturnStmt, 210},                        // ReturnStmt
  {RPN_SelectAssign, 695},                      // SelectAssign
  {RPN_WhileStmt, 206},                         // WhileStmt
  {RPN_FlushEventMonitorStmt, 679},             // FlushEventMonitorStmt
  {RPN_FlashPackageStmt, 678},                  // FlashPackageStmt
  {RPN_FreeLocatorStmt, 681},                   // FreeLocatorStmt
  {RPN_RenameIndex, 230},                       // RenameIndex
  {RPN_RenameTablespace, 231},                  // RenameTablespace
  {RPN_AlterStogroup, 659},                     // AlterStogroup
  {RPN_CreateStogroup, 409},                    // CreateStogroup
  {RPN_CreateLableStmt, 668},                   // CreateLableStmt
  {RPN_RefreshTableStmt, 692},                  // RefreshTableStmt
  {RPN_AlterApplicationRole, 324},              // AlterApplicationRole
  {RPN_AlterAssembly, 325},                     // AlterAssembly
  {RPN_AlterAsymmetricKey, 326},                // AlterAsymmetricKey
  {RPN_AlterAuthorization, 327},                // AlterAuthorization
  {RPN_AlterCertificate, 328},                  // AlterCertificate
  {RPN_AlterCredential, 329},                   // AlterCredential
  {RPN_AlterEndpoint, 330},                     // AlterEndpoint
  {RPN_AlterFulltextCatalog, 331},              // AlterFulltextCatalog
  {RPN_AlterFulltextIndex, 332},                // AlterFulltextIndex
  {RPN_AlterLogin, 333},                        // AlterLogin
  {RPN_AlterMasterKey, 334},                    // AlterMasterKey
  {RPN_AlterMessageType, 335},                  // AlterMessageType
  {RPN_AlterPartitionFunction, 336},            // AlterPartitionFunction
  {RPN_AlterPartitionScheme, 337},              // AlterPartitionScheme
  {RPN_AlterQueue, 338},                        // AlterQueue
  {RPN_AlterRemoteServiceBinding, 658},         // AlterRemoteServiceBinding
  {RPN_AlterRoute, 340},                        // AlterRoute
  {RPN_AlterSchema, 341},                       // AlterSchema
  {RPN_AlterService, 342},                      // AlterService
  {RPN_AlterServiceMasterKey, 343},             // AlterServiceMasterKey
  {RPN_AlterSymmetricKey, 344},                 // AlterSymmetricKey
  {RPN_AlterXmlSchemaCollection, 345},          // AlterXmlSchemaCollection
  {RPN_CreateAggregate, 346},                   // CreateAggregate
  {RPN_CreateApplicationRole, 664},             // CreateApplicationRole
  {RPN_CreateAssembly, 665},                    // CreateAssembly
  {RPN_CreateAsymmetricKey, 349},               // CreateAsymmetricKey
  {RPN_CreateCertificate, 350},                 // CreateCertificate
  {RPN_CreateContract, 351},                    // CreateContract
  {RPN_CreateCredential, 352},                  // CreateCredential
  {RPN_CreateEndpoint, 353},                    // CreateEndpoint
  {RPN_CreateEventNotification, 354},           // CreateEventNotification
  {RPN_CreateFulltextCatalog, 355},             // CreateFulltextCatalog
  {RPN_CreateFulltextIndex, 356},               // CreateFulltextIndex
  {RPN_CreateLogin, 357},                       // CreateLogin
  {RPN_CreateMasterKeyEncryption, 358},         // CreateMasterKey
  {RPN_CreateMessageType, 359},                 // CreateMessageType
  {RPN_CreatePartitionFunction, 360},           // CreatePartitionFunction
  {RPN_CreatePartitionScheme, 361},             // CreatePartitionScheme
  {RPN_CreateQueue, 362},                       // CreateQueue
  {RPN_CreateRemoteServiceBinding, 363},        // CreateRemoteServiceBinding
  {RPN_CreateRoute, 364},                       // CreateRoute
  {RPN_CreateService, 365},                     // CreateService
  {RPN_CreateSymmetricKey, 366},                // CreateSymmetricKey
  {RPN_CreateXmlSchemaCollection, 367},         // CreateXmlSchemaCollection
  {RPN_DeclareXmlnamespaces, 391},              // DeclareXmlnamespaces
  {RPN_RevertStmt, 322},                        // Revert
  {RPN_PrintStmt, 786},                         // Print
  {RPN_DropEndpoint, 375},                      // DropEndpoint
  {RPN_DropCredential, 374},                    // DropCredential
  {RPN_DropEventNotification, 376},             // DropEventNotification
  {RPN_DropFulltextCatalog, 377},               // DropFulltextCatalog
  {RPN_DropFulltextIndex, 378},                 // DropFulltextIndex
  {RPN_DropLogin, 379},                         // DropLogin
  {RPN_DropMasterKey, 380},                     // DropMasterKey
  {RPN_DropMessageType, 381},                   // DropMessageType
  {RPN_DropPartitionFunction, 382},             // DropPartitionFunction
  {RPN_DropPartitionScheme, 383},               // DropPartitionScheme
  {RPN_DropQueue, 384},                         // DropQueue
  {RPN_DropRemoteServiceBinding, 385},          // DropRemoteServiceBinding
  {RPN_DropRoute, 386},                         // DropRoute
  {RPN_DropService, 387},                       // DropService
  {RPN_DropSignature, 407},                     // DropSignature
  {RPN_DropSymmetricKey, 388},                  // DropSymmetricKey
  {RPN_DropXmlSchemaCollection, 389},           // DropXmlSchemaCollection
  {RPN_EnableTrigger, 297},                     // EnableTrigger
  {RPN_KillQueryNotification, 317},             // KillQueryNotificationSubscription
  {RPN_KillStatsJob, 318},                      // KillStatsJob
  {RPN_Receive, 300},                           // Receive
  {RPN_OpenMasterKeyDecryption, 320},           // OpenMasterKey
  {RPN_AddSignature, 299},                      // AddSignature
  {RPN_AlterBrokerPriority, 795},               // AlterBrokerPriority
  {RPN_AlterCryptographicProvider, 796},        // AlterCryptographicProvider
  {RPN_AlterDatabaseEncryptionKey, 797},        // AlterDatabaseEncryptionKey
  {RPN_AlterEventSession, 798},                 // AlterEventSession
  {RPN_AlterResourceGovernor, 799},             // AlterResourceGovernor
  {RPN_AlterResourcePool, 805},                 // AlterResourcePool
  {RPN_AlterWorkloadGroup, 800},                // AlterWorkloadGroup
  {RPN_CreateBrokerPriority, 801},              // CreateBrokerPriority
  {RPN_CreateCryptographicProvider, 802},       // CreateCryptographicProvider
  {RPN_CreateDatabaseEncryptionKey, 803},       // CreateDatabaseEncryptionKey
  {RPN_CreateEventSession, 804},                // CreateEventSession
  {RPN_CreateResourcePool, 824},                // CreateResourcePool
  {RPN_CreateWorkloadGroup, 806},               // CreateWorkloadGroup
  {RPN_DropBrokerPriority, 807},                // DropBrokerPriority
  {RPN_DropCryptographicProvider, 808},         // DropCryptographicProvider
  {RPN_DropDatabaseEncryptionKey, 809},         // DropDatabaseEncryptionKey
  {RPN_DropEventSession, 810},                  // DropEventSession
  {RPN_DropResourcePool, 811},                  // DropResourcePool
  {RPN_DropWorkloadGroup, 812},                 // DropWorkloadGroup
  {RPN_ZK7Pragma, 295},                         // ZK7Pragma
  {RPN_RestoreMasterKey, 306},                  // RestoreMasterKey
  {RPN_RestoreServiceMasterKey, 308},           // RestoreServiceMasterKey
  {RPN_OpenSymmetricKey, 321},                  // OpenSymmetricKey
  {RPN_BackupCertificate, 302},                 // BackupCertificate
  {RPN_BackupMasterKey, 303},                   // BackupMasterKey
  {RPN_BackupServiceMasterKey, 304},            // BackupServiceMasterKey
  {RPN_GetConversation, 316},                   // GetConversationGroup
  {RPN_BeginConversation, 309},                 // BeginConversationTimer
  {RPN_SendOnConversation, 323},                // SendOnConversation
  {RPN_EndConversation, 313},                   // EndConversation
  {RPN_MoveConversation, 319},                  // MoveConversation
  {RPN_BeginDialog, 390},                       // BeginDialog
  {RPN_CloseMasterKey, 311},                    // CloseMasterKey
  {RPN_CloseSymmetricKey, 312},                 // CloseSymmetricKey
  {RPN_DisableTrigger, 296},                    // DisableTrigger
  {RPN_CreateSecurityPolicy, 704},              // CreateSecurityPolicy
  {RPN_CreateAuditPolicy, 876},                 // CreateAuditPolicy
  {RPN_CreateSecurityLabelComponent, 703},      // CreateSecurityLabelComponent
  {RPN_Connect, 223},                           // Connect
  {RPN_Disconnect, 224},                        // Disconnect
  {RPN_DropSecurityLabelComponent, 706},        // DropSecurityLabelComponent
  {RPN_DiskInit, 719},                          // DiskInit
  {RPN_AlterAggregate, 726},                    // AlterAggregate
  {RPN_AlterConversion, 727},                   // AlterConversion
  {RPN_PrepareTransaction, 750},                // PrepareTransaction
  {RPN_DiskRefit, 741},                         // DiskRefit
  {RPN_RollbackTrigger, 138},                   // Rollback
  {RPN_CreatePlan, 739},                        // CreatePlan
  {RPN_DiskReinit, 742},                        // DiskReinit
  {RPN_DiskMirror, 740},                        // DiskMirror
  {RPN_DiskRemirror, 743},                      // DiskRemirror
  {RPN_DiskResize, 744},                        // DiskResize
  {RPN_DiskUnmirror, 745},                      // DiskUnmirror
  {RPN_UnmountDatabase, 747},                   // UnmountDatabase
  {RPN_MountDatabase, 746},                     // MountDatabase
  {RPN_OnlineDatabase, 748},                    // OnlineDatabase
  {RPN_QuiesceDatabase, 749},                   // QuiesceDatabase
  {RPN_Reorg, 502},                             // Reorg
  {RPN_RunScript, 862},                         // RunScript
  {RPN_Run, 851},                               // Run
  {RPN_AllocateChannel, 825},                   // AllocateChannel
  {RPN_AdviseFailure, 826},                     // AdviseFailure
  {RPN_Catalog, 827},                           // Catalog
  {RPN_Configure, 838},                         // Configure
  {RPN_Convert, 828},                           // Convert
  {RPN_CreateCatalog, 829},                     // CreateCatalog
  {RPN_CreateScript, 830},                      // CreateScript
  {RPN_Crosscheck, 831},                        // Crosscheck
  {RPN_DeleteScript, 832},                      // DeleteScript
  {RPN_DropCatalog, 833},                       // DropCatalog
  {RPN_DuplicateDatabase, 861},                 // DuplicateDatabase
  {RPN_ExecuteScript, 835},                     // ExecuteScript
  {RPN_Exit, 836},                              // Exit
  {RPN_Host, 837},                              // Host
  {RPN_ImportCatalog, 839},                     // ImportCatalog
  {RPN_List, 863},                              // List
  {RPN_PrintScript, 841},                       // PrintScript
  {RPN_Recover, 842},                           // Recover
  {RPN_RegisterDatabase, 843},                  // RegisterDatabase
  {RPN_ReleaseChannel, 844},                    // ReleaseChannel
  {RPN_RepairFailure, 845},                     // RepairFailure
  {RPN_ReplaceScript, 846},                     // ReplaceScript
  {RPN_Report, 505},                            // Report
  {RPN_ResetDatabase, 847},                     // ResetDatabase
  {RPN_Restore, 848},                           // Restore
  {RPN_ResyncCatalog, 849},                     // ResyncCatalog
  {RPN_Send, 852},                              // Send
  {RPN_Startup, 855},                           // Startup
  {RPN_Spool, 853},                             // Spool
  {RPN_Sql, 854},                               // Sql
  {RPN_Switch, 856},                            // Switch
  {RPN_TransportTablespace, 857},               // TransportTablespace
  {RPN_Unregister, 858},                        // Unregister
  {RPN_UpgradeCatalog, 859},                    // UpgradeCatalog
  {RPN_Copy, 864},                              // Copy
  {RPN_Replicate, 865},                         // Replicate
  {RPN_SetLimit, 866},                          // SetLimit
  {RPN_DropAuditPolicy, 877},                   // DropAuditPolicy
  {RPN_AlterAuditPolicy, 870},                  // AlterAuditPolicy
  {RPN_CreateHistogramTemplate, 871},           // CreateHistogramTemplate
  {RPN_AlterHistogramTemplate, 872},            // AlterHistogramTemplate
  {RPN_DropHistogramTemplate, 873},             // DropHistogramTemplate
  {RPN_AlterSecurityLabelComponent, 874},       // AlterSecurityLabelComponent
  {RPN_AlterSecurityPolicy, 875},               // AlterSecurityPolicy
  {RPN_CreateServiceClass, 878},                // CreateServiceClass
  {RPN_AlterServiceClass, 879},                 // AlterServiceClass
  {RPN_DropServiceClass, 880},                  // DropServiceClass
  {RPN_CreateThreshold, 881},                   // CreateThreshold
  {RPN_AlterThreshold, 882},                    // AlterThreshold
  {RPN_DropThreshold, 883},                     // DropThreshold
  {RPN_CreateTrustedContext, 961},              // CreateTrustedContext
  {RPN_AlterTrustedContext, 962},               // AlterTrustedContext
  {RPN_DropTrustedContext, 963},                // DropTrustedContext
  {RPN_CreateWorkActionSet, 1003},              // CreateWorkActionSet
  {RPN_AlterWorkActionSet, 1004},               // AlterWorkActionSet
  {RPN_DropWorkActionSet, 1005},                // DropWorkActionSet
  {RPN_CreateWorkClassSet, 1006},               // CreateWorkClassSet
  {RPN_AlterWorkClassSet, 1007},                // AlterWorkClassSet
  {RPN_DropWorkClassSet, 1008},                 // DropWorkClassSet
  {RPN_CreateWorkload, 1009},                   // CreateWorkload
  {RPN_AlterWorkload, 1010},                    // AlterWorkload
  {RPN_DropWorkload, 1011},                     // DropWorkload
  {RPN_CreateVariable, 1014},                   // CreateVariable
  {RPN_DropVariable, 1015},                     // DropVariable
  {RPN_AlterFulltextStoplist, 1021},            // AlterFulltextStoplist
  {RPN_CreateFulltextStoplist, 1022},           // CreateFulltextStoplist
  {RPN_DropFulltextStoplist, 1023},             // DropFulltextStoplist
  {RPN_AlterServerAudit, 1024},                 // AlterServerAudit
  {RPN_CreateServerAudit, 1025},                // CreateServerAudit
  {RPN_DropServerAudit, 1026},                  // DropServerAudit
  {RPN_AlterServerAuditSpecification, 1027},    // AlterServerAuditSpecification
  {RPN_CreateServerAuditSpecification, 1028},   // CreateServerAuditSpecification
  {RPN_DropServerAuditSpecification, 1029},     // DropServerAuditSpecification
  {RPN_AlterDatabaseAuditSpecification, 823},   // AlterDatabaseAuditSpecification
  {RPN_CreateDatabaseAuditSpecification, 821},  // CreateDatabaseAuditSpecification
  {RPN_DropDatabaseAuditSpecification, 822},    // DropDatabaseAuditSpecification
  {RPN_AlterDefaultPrivileges, 1123},           // AlterDefaultPrivileges
  {RPN_AlterForeignDataWrapper, 1124},          // AlterForeignDataWrapper
  {RPN_AlterLargeObject, 1125},                 // AlterLargeObject
  {RPN_AlterOperatorFamily, 1126},              // AlterOperatorFamily
  {RPN_CreateForeignDataWrapper, 1128},         // CreateForeignDataWrapper
  {RPN_CreateOperatorFamily, 1129},             // CreateOperatorFamily
  {RPN_DiscardSessionState, 1131},              // DiscardSessionState
  {RPN_DropForeignDataWrapper, 1132},           // DropForeignDataWrapper
  {RPN_DropOperatorFamily, 1133},               // DropOperatorFamily
  {RPN_DropOwned, 1134},                        // DropOwned
  {RPN_DropTextSearch, 1135},                   // DropTextSearch
  {RPN_ReassignOwned, 1136},                    // ReassignOwned
  {RPN_RollbackPrepared, 138},                  // Rollback
  {RPN_SetConstraints, 1137},                   // SetConstraints
  {RPN_SetSessionAuthorization, 1138},          // SetSessionAuthorization
  {RPN_AlterTextSearchDictionary, 1127},        // AlterTextSearch
  {RPN_AlterEncryptionKey, 1166},               // AlterEncryptionKey
  {RPN_CreateEncryptionKey, 1167},              // CreateEncryptionKey
  {RPN_DropEncryptionKey, 1168},                // DropEncryptionKey
  {RPN_TransferTable, 1169},                    // TransferTable
  {0, 0}
};

namespace {

// Lowers one byte for the name comparison without asking the C locale, so a lookup gives the same
// result whatever locale the process has set. Bytes outside 'A' to 'Z' come back as they are:
// digits, the underscore and the bytes from 128 up, so the parts of a multi-byte character are not
// altered.
unsigned char fold_ascii(unsigned char c) {
  // The offset in the alphabet is kept and the base is changed: for 'M' this is 77 - 65 + 97 =
  // 109, which is 'm'. The arithmetic is done in int, hence the cast back to a byte. The bounds
  // are inclusive, so the neighbours '@' (64) and '[' (91) are left alone.
  return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c - 'A' + 'a') : c;
}

// Compares two NUL-terminated texts over their full length, with the letters A to Z equal to a to
// z and every other byte compared exactly. "SELECT" equals "Select", but "Alter Table" differs
// from "AlterTable" because the space counts. Neither pointer may be null, since both are read at
// once; ChunktypeByName turns a null name away before it gets here, and the table must hold a text
// in every slot for the same reason.
bool equal_ignoring_ascii_case(const char* a, const char* b) {
  // The bytes are read as unsigned char because plain char may be signed, and fold_ascii takes its
  // argument as a value from 0 to 255. Viewing the text through this type is allowed by the
  // language's aliasing rules.
  const unsigned char* p = reinterpret_cast<const unsigned char*>(a);
  // The second text gets the same view as the first, so that equal bytes give equal values on both
  // sides.
  const unsigned char* q = reinterpret_cast<const unsigned char*>(b);
  // Both ends are tested on each step, so the walk stops at the shorter text's terminator and does
  // not read past it. For "Set" and "SetRole" it stops after three steps, with p on the terminator
  // and q on 'R'.
  for (; *p != 0 && *q != 0; ++p, ++q) {
    // Both sides are folded, so neither the table nor the caller needs a fixed case. The first
    // difference settles the result, which keeps a search over the whole table cheap, as most
    // unlike names part within a few letters.
    if (fold_ascii(*p) != fold_ascii(*q))
      return false;
  }
  // The loop ends with at least one side on its terminator, so the two bytes are equal only when
  // both texts ended together. This is what tells a prefix from a match: "Set" against "SetRole"
  // compares 0 with 'R' and gives false. Returning true here would let the search for "SetRole"
  // stop at "Set", which is 141, before it reaches 143.
  return *p == *q;
}

}  // namespace

// Gives the name for a chunk type number, and a text for any number passed in, so callers need no
// range check of their own. The pointer leads to a constant in the table: it stays valid for the
// life of the program and must not be freed or written to.
const char* ChunktypeName(unsigned int id) {
  // The id is unsigned, so one upper bound covers both ends: a -1 converted to it becomes the
  // largest value, fails the test and picks slot 0, "bad_ID". The result of a failed
  // ChunktypeByName can therefore be passed straight in. CHUNKTYPE_LAST must stay below
  // CHUNKTYPE_SLOTS, or the index would run past the table.
  return chunktype_name[id <= CHUNKTYPE_LAST ? id : 0];
}

// Gives the text to show to a user for a chunk type number, under the same rules as ChunktypeName:
// a constant that is not to be freed, and a fallback text for a number out of range. Use
// ChunktypeName when the text has to be turned back into a number later, because the search by
// name knows only that table; 22 gives "Alter Table" here, which ChunktypeByName does not find.
const char* FriendlyChunktypeName(unsigned int id) {
  // The range test is the one in ChunktypeName and has to stay in step with it, so that a number
  // cannot be valid for one table and fall back to slot 0 in the other. Slot 0 reads "bad_ID" in
  // both.
  return friendly_chunktype_name[id <= CHUNKTYPE_LAST ? id : 0];
}

// The reverse of ChunktypeName: finds the number whose name equals the given text, apart from
// ASCII case. "altertable" and "AlterTable" both give 22. A null pointer or a text that no slot
// holds gives the largest unsigned value. The search goes through the table from the start on each
// call and keeps nothing between calls, so a caller that needs the same number often should keep
// it.
unsigned int ChunktypeByName(const char* name) {
  // The null test has to come first, because strcmp may not be called on a null pointer and the ||
  // skips it then. The second test is there because "bad_ID" is a real entry in slot 0: without it
  // the loop would return 0 at its first step, as if the fallback text were the name of a type.
  // With it, an out-of-range number turned into "bad_ID" by ChunktypeName comes back as the
  // not-found value. This test is exact in case, unlike the search below.
  if (name == nullptr || std::strcmp(name, "bad_ID") == 0)
    return static_cast<unsigned int>(-1);
  // The names are ordered by type number and not by alphabet, so a binary search is not possible
  // and the slots are tried one after the other, up to the whole table for an unknown name. The
  // bound is the size of the array, and each slot is read as a text, so one left without an
  // initialiser would be a null pointer and break the search.
  for (unsigned int id = 0; id < CHUNKTYPE_SLOTS; ++id) {
    // The first match wins, so if two slots held names that differ only in case, the lower number
    // would be returned and the higher one could not be reached by name. A new name should
    // therefore differ from the others in more than case.
    if (equal_ignoring_ascii_case(chunktype_name[id], name))
      return id;
  }
  // Not found is the unsigned form of -1, with all bits set, because 0 is a valid slot number and
  // could not be told from a result. Since the type is unsigned, a caller must compare with this
  // same converted value or test against CHUNKTYPE_LAST; a test for less than zero would not be
  // true for any result.
  return static_cast<unsigned int>(-1);
}

// Gives the chunk type for a parser node kind by a scan of the pairs, and CHUNKTYPE_UNKNOWN for a
// kind that has none. The relation is many to one: RPN_Rollback, RPN_RollbackTrigger and
// RPN_RollbackPrepared all give 138, so the node kind cannot be recovered from the chunk type. The
// names on the two sides need not agree either, as RPN_DeclSet gives 77, "Declaration". The result
// can be handed to ChunktypeName or FriendlyChunktypeName. It reads the constant table and no
// state of the object.
unsigned int RPN_To_ChunkType::Map(unsigned int node_kind) {
  // pair points to a whole row of two numbers, so ++pair moves on by one pair and not by one
  // number. The parentheses matter: without them in the declaration, pair would be an array of two
  // pointers. The scan has no count to go by and ends only at the row whose node kind is 0, so
  // that row must stay last; a pair placed after it would not be reached, and without it the scan
  // would run off the table.
  for (const unsigned int(*pair)[2] = mapping; (*pair)[0] != 0; ++pair) {
    // Column 0 holds the node kind and column 1 the chunk type. The scan stops at the first equal
    // kind, so a second pair for the same kind would have no effect. It does not rely on the order
    // of the pairs, so a new one may go anywhere before the closing row. RPN_AlterTable, for
    // example, stops at its own row and gives 22.
    if ((*pair)[0] == node_kind)
      return (*pair)[1];
  }
  // Reached when no row matched. A node kind of 0 ends here as well, because the loop leaves at
  // the closing row before it compares that row, so its chunk type of 0 is not returned. Callers
  // thus get a defined type for any input and need no separate check for failure, but a kind newly
  // added to the parser stays unknown here until it has a pair.
  return CHUNKTYPE_UNKNOWN;
}

// The one shared object, null until Instance is first called. A null pointer is a constant
// initialiser, so the pointer is already null before constructors of other static objects run.
RPN_To_ChunkType* RPN_To_ChunkType::m_instance = nullptr;

// Gives the shared map object, made on the first call and kept in m_instance for later ones. The
// object stays with the class: a caller must not delete the returned pointer, because m_instance
// would still hold the address and the next call would hand it out again.
RPN_To_ChunkType* RPN_To_ChunkType::Instance() {
  if (m_instance == nullptr) {
    ZK7NSRK::san_lock.lock();
    if (m_instance == nullptr) m_instance = new RPN_To_ChunkType();
    ZK7NSRK::san_lock.unlock();
  }
  return m_instance;
}

}  // namespace ZK7NS
