-- MySQL dump 10.13  Distrib 5.1.73, for debian-linux-gnu (x86_64)
--
-- Host: localhost    Database: scheduler
-- ------------------------------------------------------
-- Server version	5.1.73-1-log

/*!40101 SET @OLD_CHARACTER_SET_CLIENT=@@CHARACTER_SET_CLIENT */;
/*!40101 SET @OLD_CHARACTER_SET_RESULTS=@@CHARACTER_SET_RESULTS */;
/*!40101 SET @OLD_COLLATION_CONNECTION=@@COLLATION_CONNECTION */;
/*!40101 SET NAMES utf8 */;
/*!40103 SET @OLD_TIME_ZONE=@@TIME_ZONE */;
/*!40103 SET TIME_ZONE='+00:00' */;
/*!40014 SET @OLD_UNIQUE_CHECKS=@@UNIQUE_CHECKS, UNIQUE_CHECKS=0 */;
/*!40014 SET @OLD_FOREIGN_KEY_CHECKS=@@FOREIGN_KEY_CHECKS, FOREIGN_KEY_CHECKS=0 */;
/*!40101 SET @OLD_SQL_MODE=@@SQL_MODE, SQL_MODE='NO_AUTO_VALUE_ON_ZERO' */;
/*!40111 SET @OLD_SQL_NOTES=@@SQL_NOTES, SQL_NOTES=0 */;

--
-- Current Database: `scheduler`
--

CREATE DATABASE /*!32312 IF NOT EXISTS*/ `scheduler` /*!40100 DEFAULT CHARACTER SET utf8 */;

USE `scheduler`;

--
-- Table structure for table `job`
--

DROP TABLE IF EXISTS `job`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!40101 SET character_set_client = utf8 */;
CREATE TABLE `job` (
  `id` int(10) unsigned NOT NULL AUTO_INCREMENT,
  `name` varchar(120) NOT NULL,
  `state` enum('queued','running','done','failed') NOT NULL DEFAULT 'queued',
  `priority` tinyint(4) NOT NULL DEFAULT '5',
  `attempts` smallint(5) unsigned NOT NULL DEFAULT '0',
  `queued_at` datetime NOT NULL,
  `finished_at` datetime DEFAULT NULL,
  PRIMARY KEY (`id`),
  KEY `ix_job_state` (`state`,`priority`)
) ENGINE=InnoDB AUTO_INCREMENT=4 DEFAULT CHARSET=utf8;
/*!40101 SET character_set_client = @saved_cs_client */;

--
-- Dumping data for table `job`
--

LOCK TABLES `job` WRITE;
/*!40000 ALTER TABLE `job` DISABLE KEYS */;
INSERT INTO `job` VALUES (1,'rebuild-index','done',5,1,'2014-03-01 02:00:00','2014-03-01 02:04:11'),(2,'mail-digest','queued',3,0,'2014-03-02 06:00:00',NULL),(3,'purge-tmp','failed',9,3,'2014-03-02 07:30:00',NULL);
/*!40000 ALTER TABLE `job` ENABLE KEYS */;
UNLOCK TABLES;

--
-- Table structure for table `job_log`
--

DROP TABLE IF EXISTS `job_log`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!40101 SET character_set_client = utf8 */;
CREATE TABLE `job_log` (
  `id` bigint(20) unsigned NOT NULL AUTO_INCREMENT,
  `job_id` int(10) unsigned NOT NULL,
  `logged_at` datetime NOT NULL,
  `old_state` varchar(10) DEFAULT NULL,
  `new_state` varchar(10) NOT NULL,
  PRIMARY KEY (`id`),
  KEY `fk_job_log_job` (`job_id`),
  CONSTRAINT `fk_job_log_job` FOREIGN KEY (`job_id`) REFERENCES `job` (`id`) ON DELETE CASCADE
) ENGINE=InnoDB DEFAULT CHARSET=utf8;
/*!40101 SET character_set_client = @saved_cs_client */;

--
-- Dumping data for table `job_log`
--

LOCK TABLES `job_log` WRITE;
/*!40000 ALTER TABLE `job_log` DISABLE KEYS */;
/*!40000 ALTER TABLE `job_log` ENABLE KEYS */;
UNLOCK TABLES;

--
-- Temporary table structure for view `v_job_backlog`
--

DROP TABLE IF EXISTS `v_job_backlog`;
/*!50001 DROP VIEW IF EXISTS `v_job_backlog`*/;
/*!50001 CREATE TABLE `v_job_backlog` (
  `priority` tinyint(4),
  `jobs` bigint(21),
  `oldest` datetime
) ENGINE=MyISAM */;

--
-- Dumping events for database 'scheduler'
--
/*!50106 SET @save_time_zone= @@TIME_ZONE */ ;
/*!50106 DROP EVENT IF EXISTS `ev_retry_failed` */;
DELIMITER ;;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;;
/*!50003 SET character_set_client  = utf8 */ ;;
/*!50003 SET character_set_results = utf8 */ ;;
/*!50003 SET collation_connection  = utf8_general_ci */ ;;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;;
/*!50003 SET sql_mode              = '' */ ;;
/*!50003 SET @saved_time_zone      = @@time_zone */ ;;
/*!50003 SET time_zone             = 'SYSTEM' */ ;;
/*!50106 CREATE*/ /*!50117 DEFINER=`sched`@`localhost`*/ /*!50106 EVENT `ev_retry_failed` ON SCHEDULE EVERY 15 MINUTE STARTS '2014-03-01 00:00:00' ON COMPLETION PRESERVE ENABLE DO BEGIN
  UPDATE job SET state = 'queued', attempts = attempts + 1
   WHERE state = 'failed' AND attempts < 5;
END */ ;;
/*!50003 SET time_zone             = @saved_time_zone */ ;;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;;
/*!50003 SET character_set_client  = @saved_cs_client */ ;;
/*!50003 SET character_set_results = @saved_cs_results */ ;;
/*!50003 SET collation_connection  = @saved_col_connection */ ;;
/*!50106 DROP EVENT IF EXISTS `ev_trim_log` */;;
/*!50003 SET @saved_time_zone      = @@time_zone */ ;;
/*!50003 SET time_zone             = 'SYSTEM' */ ;;
/*!50106 CREATE*/ /*!50117 DEFINER=`sched`@`localhost`*/ /*!50106 EVENT `ev_trim_log` ON SCHEDULE EVERY 1 DAY STARTS '2014-03-01 04:00:00' ON COMPLETION NOT PRESERVE DISABLE COMMENT 'keeps 30 days' DO DELETE FROM job_log WHERE logged_at < NOW() - INTERVAL 30 DAY */ ;;
/*!50003 SET time_zone             = @saved_time_zone */ ;;
DELIMITER ;
/*!50106 SET TIME_ZONE= @save_time_zone */ ;

--
-- Dumping routines for database 'scheduler'
--
/*!50003 DROP FUNCTION IF EXISTS `fn_job_age` */;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8 */ ;
/*!50003 SET character_set_results = utf8 */ ;
/*!50003 SET collation_connection  = utf8_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = '' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50020 DEFINER=`sched`@`localhost`*/ /*!50003 FUNCTION `fn_job_age`(p_id INT) RETURNS int(11)
    READS SQL DATA
BEGIN
  DECLARE v_at DATETIME;
  SELECT queued_at INTO v_at FROM job WHERE id = p_id;
  RETURN TIMESTAMPDIFF(MINUTE, v_at, NOW());
END */;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 DROP PROCEDURE IF EXISTS `sp_claim_job` */;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = '' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50020 DEFINER=`sched`@`localhost`*/ /*!50003 PROCEDURE `sp_claim_job`(OUT p_id INT)
    MODIFIES SQL DATA
BEGIN
  DECLARE done INT DEFAULT 0;
  DECLARE v_id INT;
  DECLARE cur CURSOR FOR SELECT id FROM job WHERE state = 'queued' ORDER BY priority DESC, id LIMIT 1;
  DECLARE CONTINUE HANDLER FOR NOT FOUND SET done = 1;
  SET p_id = NULL;
  OPEN cur;
  FETCH cur INTO v_id;
  IF done = 0 THEN
    UPDATE job SET state = 'running' WHERE id = v_id AND state = 'queued';
    IF ROW_COUNT() = 1 THEN
      SET p_id = v_id;
    END IF;
  END IF;
  CLOSE cur;
END */;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;

--
-- Table structure for table `job` triggers
--

/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = '' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`sched`@`localhost`*/ /*!50003 TRIGGER `trg_job_bi` BEFORE INSERT ON `job` FOR EACH ROW SET NEW.queued_at = IFNULL(NEW.queued_at, NOW()) */;;
/*!50003 CREATE*/ /*!50017 DEFINER=`sched`@`localhost`*/ /*!50003 TRIGGER `trg_job_au` AFTER UPDATE ON `job` FOR EACH ROW BEGIN
  IF NEW.state <> OLD.state THEN
    INSERT INTO job_log (job_id, logged_at, old_state, new_state)
    VALUES (NEW.id, NOW(), OLD.state, NEW.state);
  END IF;
END */;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;

--
-- Final view structure for view `v_job_backlog`
--

/*!50001 DROP TABLE IF EXISTS `v_job_backlog`*/;
/*!50001 DROP VIEW IF EXISTS `v_job_backlog`*/;
/*!50001 SET @saved_cs_client          = @@character_set_client */;
/*!50001 SET @saved_cs_results         = @@character_set_results */;
/*!50001 SET @saved_col_connection     = @@collation_connection */;
/*!50001 SET character_set_client      = utf8 */;
/*!50001 SET character_set_results     = utf8 */;
/*!50001 SET collation_connection      = utf8_general_ci */;
/*!50001 CREATE ALGORITHM=UNDEFINED */
/*!50013 DEFINER=`sched`@`localhost` SQL SECURITY DEFINER */
/*!50001 VIEW `v_job_backlog` AS select `job`.`priority` AS `priority`,count(0) AS `jobs`,min(`job`.`queued_at`) AS `oldest` from `job` where (`job`.`state` = 'queued') group by `job`.`priority` */;
/*!50001 SET character_set_client      = @saved_cs_client */;
/*!50001 SET character_set_results     = @saved_cs_results */;
/*!50001 SET collation_connection      = @saved_col_connection */;
/*!40103 SET TIME_ZONE=@OLD_TIME_ZONE */;

/*!40101 SET SQL_MODE=@OLD_SQL_MODE */;
/*!40014 SET FOREIGN_KEY_CHECKS=@OLD_FOREIGN_KEY_CHECKS */;
/*!40014 SET UNIQUE_CHECKS=@OLD_UNIQUE_CHECKS */;
/*!40101 SET CHARACTER_SET_CLIENT=@OLD_CHARACTER_SET_CLIENT */;
/*!40101 SET CHARACTER_SET_RESULTS=@OLD_CHARACTER_SET_RESULTS */;
/*!40101 SET COLLATION_CONNECTION=@OLD_COLLATION_CONNECTION */;
/*!40111 SET SQL_NOTES=@OLD_SQL_NOTES */;

-- Dump completed on 2014-03-02  8:00:01
